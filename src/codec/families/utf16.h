#pragma once

// UTF-16 in either byte order as a family of stretches.h: a unit of every two bytes, an odd
// last byte never read, and no unit changed, a lone surrogate neither; a pair goes into a
// buffer whole or not at all.

#include <bit>
#include <cstddef>
#include <string_view>

#include "codec/utf16.h"

namespace quillet::codec {

template <std::endian kOrder>
struct Utf16 {
  static constexpr bool kAsciiAsItIs = false;
  static constexpr bool kSurrogateFree = false;
  static constexpr std::string_view kReplacementSpelling =
      kOrder == std::endian::little ? "\xFD\xFF" : "\xFF\xFD";
  static constexpr std::size_t kUnitBytes = 2;

  static char16_t Unit(const unsigned char* p) {
    return static_cast<char16_t>(kOrder == std::endian::little ? p[0] | p[1] << 8
                                                               : p[0] << 8 | p[1]);
  }

  template <typename Sink>
  bool Step(const unsigned char* p, std::size_t n, std::size_t& at, std::size_t /*stop*/,
            std::size_t& written, std::size_t capacity, Sink& put) const {
    if (at + 1 == n) {  // the odd last byte
      at = n;
      return true;
    }
    const char16_t unit = Unit(p + at);
    if (IsLeadSurrogate(unit) && at + 3 < n && IsTrailSurrogate(Unit(p + at + 2))) {
      if (written + 2 > capacity) return false;  // a pair stays whole
      put(written++, unit);
      put(written++, Unit(p + at + 2));
      at += 4;
      return true;
    }
    put(written++, unit);
    at += 2;
    return true;
  }
};

}  // namespace quillet::codec
