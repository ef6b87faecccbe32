#pragma once

// Compressed bytes (gzip, zlib, raw deflate) decompressed with zlib, as web payloads often are
// inside their Base64. What they decompress to is bounded, so that a bomb stays small.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The formats, as steps name them.
inline constexpr std::string_view kGzip = "gzip";
inline constexpr std::string_view kZlib = "zlib";
inline constexpr std::string_view kDeflate = "deflate";
inline constexpr std::string_view kInflateFormats[] = {kGzip, kZlib, kDeflate};

struct Inflated {
  std::string_view format;  // one of kInflateFormats
  std::string bytes;
};

// Empty when the bytes are no whole stream of these formats, or decompress to more than
// limit bytes.
std::optional<Inflated> Inflate(std::string_view bytes, std::size_t limit);

}  // namespace quillet
