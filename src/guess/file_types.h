#pragma once

#include <string>
#include <string_view>

namespace quillet {

// What libmagic says the bytes are, when they are a file of a known type ("PNG image data, 16 x
// 16, 8-bit/color RGBA, non-interlaced"); empty for text, for data of no known type, and when
// the magic database cannot be loaded.
std::string KnownFileType(std::string_view bytes);

}  // namespace quillet
