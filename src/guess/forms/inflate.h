#pragma once

// Compressed bytes (gzip, zlib, raw deflate) decompressed with zlib, as web payloads often are
// inside their Base64. What they decompress to is bounded, so that a bomb stays small.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

struct Inflated {
  std::string_view format;  // "gzip", "zlib" or "deflate"
  std::string bytes;
};

// Empty when the bytes are no whole stream of these formats, or decompress to more than
// limit bytes.
std::optional<Inflated> Inflate(std::string_view bytes, std::size_t limit);

}  // namespace quillet
