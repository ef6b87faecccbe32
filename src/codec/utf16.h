#pragma once

// UTF-16: surrogates, code points, and the units held as bytes low byte first, as the code-page
// services and the report's UTF-16 rows hold them. Bytes of UTF-16 read as text are the
// decoder's (DecoderFor(Charset::kUtf16Le)).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "codec/replacement.h"

namespace quillet::codec {

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
constexpr bool IsLeadSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsTrailSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point at units[at], which must be inside; at moves past it. An unpaired surrogate
// is returned as itself.
constexpr char32_t NextCodePoint(std::u16string_view units, std::size_t& at) {
  const char32_t c = units[at++];
  if (IsLeadSurrogate(c) && at < units.size() && IsTrailSurrogate(units[at])) {
    return 0x10000 + ((c - 0xD800) << 10) + (units[at++] - 0xDC00);
  }
  return c;
}

// How many units the character at units[k] takes: two for a surrogate pair.
constexpr std::size_t CharacterUnits(std::u16string_view units, std::size_t k) {
  return IsLeadSurrogate(units[k]) && k + 1 < units.size() && IsTrailSurrogate(units[k + 1]) ? 2
                                                                                             : 1;
}

// The surrogate pair of a code point past U+FFFF (and not past U+10FFFF).
constexpr char16_t LeadSurrogateOf(char32_t c) {
  return static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
}
constexpr char16_t TrailSurrogateOf(char32_t c) {
  return static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
}

// A code point past U+FFFF as its surrogate pair; one above U+10FFFF as U+FFFD.
inline void AppendUtf16(std::u16string& units, char32_t c) {
  if (c < 0x10000) {
    units += static_cast<char16_t>(c);
  } else if (c <= 0x10FFFF) {
    units += LeadSurrogateOf(c);
    units += TrailSurrogateOf(c);
  } else {
    units += static_cast<char16_t>(kReplacementCharacter);
  }
}

// Units to bytes, each low byte first, and back.
void PackUnits(std::u16string_view units, unsigned char* bytes);
std::u16string UnpackUnits(const unsigned char* bytes, std::size_t unit_count);

// One unit at wide[index], low byte first.
inline void StoreUnit(unsigned char* wide, std::size_t index, char16_t unit) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(wide + 2 * index, &unit, sizeof unit);  // one store, not two
  } else {
    wide[2 * index] = static_cast<unsigned char>(unit & 0xFF);
    wide[2 * index + 1] = static_cast<unsigned char>(unit >> 8);
  }
}

}  // namespace quillet::codec
