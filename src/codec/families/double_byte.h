#pragma once

// GBK and BIG5, double-byte code pages as tables generated from ICU's converters: decoding is a
// look-up per byte or pair, encoding a look-up per unit.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "codec/utf16.h"

namespace quillet::codec {

// The generated data of one code page.
struct DoubleByteTable {
  static constexpr std::uint16_t kUnmappable = 0xFFFF;

  // [byte]: the unit of a byte read on its own.
  const char16_t* single;
  // [byte]: the byte's row in pairs; 0, a row of zeros, unless the byte can start a pair.
  const std::uint8_t* row;
  // [row * 256 + trail]: the unit of a lead and its trail read together, U+FFFD for a pair the
  // code page rejects as a whole; 0 when the converter reads the two apart.
  const char16_t* pairs;
  // [unit >> 8]: the page of codes that holds unit.
  const std::uint8_t* page;
  // [page * 256 + (unit & 0xFF)]: the bytes of a unit, lead << 8 | trail, or kUnmappable.
  const std::uint16_t* codes;
  // [unit >> 5] bit (unit & 31): whether the unit's code is a pair.
  const std::uint32_t* pair_units;

  // The unit of lead and trail read together; 0 when they are read apart.
  char16_t Together(unsigned char lead, unsigned char trail) const {
    return pairs[row[lead] * 256u + trail];
  }
  // A unit's byte (below 100), its pair (lead << 8 | trail), or kUnmappable.
  std::uint16_t Code(char16_t unit) const { return codes[page[unit >> 8] * 256u + (unit & 0xFF)]; }
  bool EncodesAsPair(char16_t unit) const {
    return (pair_units[unit >> 5] >> (unit & 31) & 1) != 0;
  }
};

// Code pages 936 (ICU's windows-936-2000) and 950 (windows-950-2000), generated.
extern const DoubleByteTable kGbkTable;
extern const DoubleByteTable kBig5Table;

// The family of stretches.h. Surrogates have no code in the tables, so a pair of them comes out
// as one default character: the one test a surrogate needs is on the way out of kUnmappable.
struct DoubleByte {
  DoubleByteTable table;

  static constexpr bool kAsciiAsItIs = true;
  static constexpr bool kSurrogateFree = true;  // no unit of the tables is a surrogate
  static constexpr std::string_view kReplacementSpelling = {};  // neither has U+FFFD
  static constexpr std::size_t kUnitBytes = 1;

  template <typename Sink>
  bool Step(const unsigned char* p, std::size_t n, std::size_t& at, std::size_t /*stop*/,
            std::size_t& written, std::size_t /*capacity*/, Sink& put) const {
    // A branch, not a select: predicted, it lets the next character's loads start before this
    // one's are back, where a select would wait for them.
    if (const char16_t together = at + 1 < n ? table.Together(p[at], p[at + 1]) : 0;
        together != 0) {
      put(written++, together);
      at += 2;
    } else {
      put(written++, table.single[p[at]]);
      at += 1;
    }
    return true;
  }

  static constexpr std::size_t kMostBytes = 2;
  static constexpr std::size_t kExactTail = 0;
  static std::size_t Room(std::size_t left) { return left / kMostBytes; }

  void Put(std::u16string_view units, std::size_t& k, char default_char, char* out,
           std::size_t& written) const {
    const std::uint16_t code = table.Code(units[k]);
    if (code == DoubleByteTable::kUnmappable) {
      out[written++] = default_char;
    } else if (code > 0xFF) {
      out[written++] = static_cast<char>(code >> 8);
      out[written++] = static_cast<char>(code & 0xFF);
    } else {
      out[written++] = static_cast<char>(code);
    }
    k += code == DoubleByteTable::kUnmappable ? CharacterUnits(units, k) : 1;
  }
  void PutExact(std::u16string_view units, std::size_t& k, char default_char, char* out,
                std::size_t& written) const {
    Put(units, k, default_char, out, written);
  }
  bool PutIfFits(std::u16string_view units, std::size_t& k, char default_char, char* out,
                 std::size_t& written, std::size_t capacity) const {
    const std::uint16_t code = table.Code(units[k]);
    const std::size_t length = code > 0xFF && code != DoubleByteTable::kUnmappable ? 2 : 1;
    if (written + length > capacity) return false;
    Put(units, k, default_char, out, written);
    return true;
  }

  // For another charset turned into this one on the way: a unit's bytes at out, two stored
  // for a byte of its own.
  void PutUnit(char16_t unit, char default_char, char*& out) const {
    const std::uint16_t code = table.Code(unit);
    if (code == DoubleByteTable::kUnmappable) {
      *out++ = default_char;
      return;
    }
    // Both bytes of a pair in one store, lead first; a byte of its own and the one past it
    // otherwise, without a branch between them.
    const bool pair = code > 0xFF;
    const auto lead_first = static_cast<std::uint16_t>(code >> 8 | code << 8);
    std::uint16_t bytes = pair ? lead_first : code;
    if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap16(bytes);
    std::memcpy(out, &bytes, sizeof bytes);
    out += pair ? 2 : 1;
  }
  // Neither has a character past the plane.
  void PutPair(char16_t /*lead*/, char16_t /*trail*/, char default_char, char*& out) const {
    *out++ = default_char;
  }

  std::size_t EncodedLength(std::u16string_view units) const;
  bool Has(char32_t c) const {
    return c < 0x10000 && !IsSurrogate(c) &&
           table.Code(static_cast<char16_t>(c)) != DoubleByteTable::kUnmappable;
  }
};

}  // namespace quillet::codec
