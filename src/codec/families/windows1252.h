#pragma once

// Windows-1252, what browsers show Latin-1 text as, generated from ICU's converter: the five
// bytes it leaves undefined read as the C1 controls of the same numbers, as browsers read them.
// A family of stretches.h, a unit a byte each way.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "codec/utf16.h"

namespace quillet::codec {

// [byte]: its character.
extern const char16_t kWindows1252[256];

struct Windows1252 {
  static constexpr bool kAsciiAsItIs = true;
  static constexpr bool kSurrogateFree = true;
  static constexpr std::string_view kReplacementSpelling = {};  // it has no U+FFFD
  static constexpr std::size_t kUnitBytes = 1;

  template <typename Sink>
  bool Step(const unsigned char* p, std::size_t /*n*/, std::size_t& at, std::size_t /*stop*/,
            std::size_t& written, std::size_t /*capacity*/, Sink& put) const {
    put(written++, kWindows1252[p[at++]]);
    return true;
  }

  static constexpr std::size_t kMostBytes = 1;
  static constexpr std::size_t kExactTail = 0;
  static std::size_t Room(std::size_t left) { return left / kMostBytes; }

  // The byte of a character, or -1.
  static int Byte(char32_t c) {
    // Only 80 to 9F hold characters other than their own numbers.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF && kWindows1252[c] == c)) return static_cast<int>(c);
    for (unsigned b = 0x80; b < 0xA0; ++b) {
      if (kWindows1252[b] == c) return static_cast<int>(b);
    }
    return -1;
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
