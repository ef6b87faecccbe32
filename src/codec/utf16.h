#pragma once

// UTF-16: surrogates, code points, and the units held as bytes low byte first, as the code-page
// services and the report's UTF-16 rows hold them.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quillet::codec {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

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

// A code point past U+FFFF as its surrogate pair; one above U+10FFFF as U+FFFD.
inline void AppendUtf16(std::u16string& units, char32_t c) {
  if (c < 0x10000) {
    units += static_cast<char16_t>(c);
  } else if (c <= 0x10FFFF) {
    units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  } else {
    units += static_cast<char16_t>(kReplacementCharacter);
  }
}

// Units to bytes, each low byte first, and back; an odd last byte is never read.
void PackUnits(std::u16string_view units, unsigned char* bytes);
std::u16string UnpackUnits(const unsigned char* bytes, std::size_t unit_count);
std::string WideBytes(std::u16string_view units);
std::u16string UnitsOfWideBytes(std::string_view bytes);
// Bytes of UTF-16 with each unit high byte first (UTF-16BE); an odd last byte is never read.
std::u16string UnitsOfBigEndianBytes(std::string_view bytes);

// One unit at wide[index], low byte first.
inline void StoreUnit(unsigned char* wide, std::size_t index, char16_t unit) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(wide + 2 * index, &unit, sizeof unit);  // one store, not two
  } else {
    wide[2 * index] = static_cast<unsigned char>(unit & 0xFF);
    wide[2 * index + 1] = static_cast<unsigned char>(unit >> 8);
  }
}

// Where a decoder puts the unit it made at an index: as char16_t, or as bytes low byte first,
// the two ways decoding delivers.
struct UnitSink {
  char16_t* units;
  void operator()(std::size_t at, char16_t unit) const { units[at] = unit; }
};
struct ByteSink {
  unsigned char* wide;
  void operator()(std::size_t at, char16_t unit) const { StoreUnit(wide, at, unit); }
};

}  // namespace quillet::codec
