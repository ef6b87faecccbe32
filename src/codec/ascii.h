#pragma once

// ASCII eight bytes at a time, for the fast paths of the decoders: both code pages and UTF-8
// keep ASCII as it is.

#include <cstdint>
#include <cstring>

namespace quillet::codec {

// Whether the eight bytes at p are all ASCII.
inline bool IsAsciiWord(const unsigned char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080u) == 0;
}

}  // namespace quillet::codec
