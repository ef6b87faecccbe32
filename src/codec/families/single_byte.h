#pragma once

// The code pages of a byte a character (Windows-1252, IBM437, Windows-1251), each a table
// generated from ICU's converter: a unit for each byte, and the bytes past ASCII sorted by their
// unit for the way back. ASCII is itself in all of them (the generator checks). A family of
// stretches.h, a unit a byte each way.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "codec/utf16.h"

namespace quillet::codec {

struct SingleByteData {
  const char16_t* units;      // [byte]: its character
  const std::uint32_t* back;  // unit << 8 | byte, for each byte past ASCII, by unit
  std::size_t back_count;
};

// Generated (generated/single_byte_tables.cc). Windows-1252 reads the five bytes it leaves
// undefined as the C1 controls of the same numbers, as browsers read them.
extern const SingleByteData kWindows1252Data;
extern const SingleByteData kIbm437Data;
extern const SingleByteData kWindows1251Data;

struct SingleByte {
  static constexpr bool kAsciiAsItIs = true;
  static constexpr bool kSurrogateFree = true;
  static constexpr std::string_view kReplacementSpelling = {};  // none has a U+FFFD
  static constexpr std::size_t kUnitBytes = 1;

  const SingleByteData& data;

  template <typename Sink>
  bool Step(const unsigned char* p, std::size_t /*n*/, std::size_t& at, std::size_t /*stop*/,
            std::size_t& written, std::size_t /*capacity*/, Sink& put) const {
    put(written++, data.units[p[at++]]);
    return true;
  }

  static constexpr std::size_t kMostBytes = 1;
  static constexpr std::size_t kExactTail = 0;
  static std::size_t Room(std::size_t left) { return left / kMostBytes; }

  // The byte of a character, or -1.
  int Byte(char32_t c) const {
    if (c < 0x80) return static_cast<int>(c);
    if (c > 0xFFFF) return -1;
    const std::uint32_t key = static_cast<std::uint32_t>(c) << 8;
    const std::uint32_t* end = data.back + data.back_count;
    const std::uint32_t* found = std::lower_bound(data.back, end, key);
    return found != end && (*found >> 8) == c ? static_cast<int>(*found & 0xFF) : -1;
  }

  void Put(std::u16string_view units, std::size_t& k, char default_char, char* out,
           std::size_t& written) const {
    const int byte = Byte(units[k]);
    out[written++] = byte >= 0 ? static_cast<char>(byte) : default_char;
    k += byte >= 0 ? 1 : CharacterUnits(units, k);
  }
  void PutExact(std::u16string_view units, std::size_t& k, char default_char, char* out,
                std::size_t& written) const {
    Put(units, k, default_char, out, written);
  }
  bool PutIfFits(std::u16string_view units, std::size_t& k, char default_char, char* out,
                 std::size_t& written, std::size_t capacity) const {
    if (written == capacity) return false;
    Put(units, k, default_char, out, written);
    return true;
  }

  std::size_t EncodedLength(std::u16string_view units) const {
    std::size_t count = 0;
    for (std::size_t k = 0; k < units.size(); k += CharacterUnits(units, k)) ++count;
    return count;
  }
  bool Has(char32_t c) const { return Byte(c) >= 0; }
};

}  // namespace quillet::codec
