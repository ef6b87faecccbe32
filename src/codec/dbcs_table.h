#pragma once

// A double-byte code page (GBK, BIG5) as tables generated from ICU's converter: decoding is a
// look-up per byte or pair, encoding a look-up per unit. A run of ASCII goes eight bytes at a
// time, since both code pages keep ASCII as it is.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codec/utf8.h"  // Converted

namespace quillet::codec {

// The generated data of one code page.
struct DbcsData {
  // [byte]: the unit of a byte read on its own.
  const char16_t* single;
  // [byte]: the byte's row in pairs; 0, a row of zeros, unless the byte can start a pair.
  const std::uint8_t* row;
  // [row * 256 + trail]: the unit of a lead and its trail read together, U+FFFD for a pair the
  // code page rejects as a whole; 0 when the converter reads the two apart.
  const char16_t* pairs;
  // [unit >> 8]: the page of codes that holds unit.
  const std::uint8_t* page;
  // [page * 256 + (unit & 0xFF)]: the byte of a unit, lead << 8 | trail, or kUnmappable.
  const std::uint16_t* codes;
  // [unit >> 5] bit (unit & 31): whether the unit's code is a pair.
  const std::uint32_t* pair_units;
};

class DbcsTable {
 public:
  static constexpr std::uint16_t kUnmappable = 0xFFFF;

  constexpr explicit DbcsTable(const DbcsData& data) : data_(data) {}

  // The unit of lead and trail read together; empty when the converter reads them apart.
  std::optional<char16_t> Pair(unsigned char lead, unsigned char trail) const {
    const char16_t unit = Together(lead, trail);
    if (unit == 0) return std::nullopt;
    return unit;
  }
  // The same, 0 when they are read apart.
  char16_t Together(unsigned char lead, unsigned char trail) const {
    return data_.pairs[data_.row[lead] * 256u + trail];
  }
  char16_t Single(unsigned char byte) const { return data_.single[byte]; }
  bool IsLead(unsigned char byte) const { return data_.row[byte] != 0; }
  // A unit's byte (below 100), its pair (lead << 8 | trail), or kUnmappable.
  std::uint16_t Code(char16_t unit) const {
    return data_.codes[data_.page[unit >> 8] * 256u + (unit & 0xFF)];
  }
  // Whether a unit's code is a pair.
  bool EncodesAsPair(char16_t unit) const {
    return (data_.pair_units[unit >> 5] >> (unit & 31) & 1) != 0;
  }

  // Bytes to UTF-16, one U+FFFD for each sequence the converter rejects.
  std::u16string Decode(std::string_view bytes) const;
  std::size_t DecodedLength(std::string_view bytes) const;
  // The same as UTF-8, in one step.
  std::string DecodeToUtf8(std::string_view bytes) const;
  // The same into wide, low byte first, whole characters within capacity units.
  Converted DecodeInto(std::string_view bytes, unsigned char* wide, std::size_t capacity) const;

  // UTF-16 to bytes: a character the code page lacks (a surrogate pair or a lone surrogate
  // too) becomes default_char.
  std::string Encode(std::u16string_view units, char default_char) const;
  std::size_t EncodedLength(std::u16string_view units) const;
  // The same into out, whole characters within capacity bytes.
  Converted EncodeInto(std::u16string_view units, char default_char, char* out,
                       std::size_t capacity) const;

 private:
  DbcsData data_;
};

// The code pages: 936 (ICU's windows-936-2000) and 950 (windows-950-2000), generated.
extern const DbcsTable kGbkTable;
extern const DbcsTable kBig5Table;

}  // namespace quillet::codec
