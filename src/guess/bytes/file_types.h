#pragma once

#include <string>
#include <string_view>

namespace quillet {

// What bytes are when they begin as a file of a well-known type does ("PNG image data, 16 x
// 16", "gzip compressed data"), in the same words on every platform; empty for text and for
// bytes of no well-known type. Only signatures that random bytes and text hardly ever begin
// with count.
std::string FileTypeOf(std::string_view bytes);

}  // namespace quillet
