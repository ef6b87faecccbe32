#pragma once

// Hexadecimal digits as the decoders read them: a byte is looked up in "0123456789ABCDEF",
// case-sensitively, and a byte that is not found counts as -2 (its position -1, less one).

#include <array>
#include <cstddef>
#include <cstdint>

#include "codec/hex_digits.h"
#include "text/values.h"

namespace quillet {

constexpr std::int32_t HexDigitValue(unsigned char byte) {
  const int digit = codec::UpperHexDigit(byte);
  return digit >= 0 ? digit : -2;
}

constexpr unsigned char AsciiUppercase(unsigned char byte) {
  return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

// Each byte's two upper-case digits, for the encoders that write many.
inline constexpr std::array<std::array<char, 2>, 256> kUpperHexPairs = [] {
  std::array<std::array<char, 2>, 256> pairs{};
  for (std::size_t b = 0; b < 256; ++b)
    pairs[b] = {codec::kUpperHexDigits[b >> 4], codec::kUpperHexDigits[b & 15]};
  return pairs;
}();

// The two upper-case digits of the low 8 bits of value.
inline Text& AppendHexPair(Text& text, std::int32_t value) {
  return text.AppendByte(codec::kUpperHexDigits[(value >> 4) & 0xF])
      .AppendByte(codec::kUpperHexDigits[value & 0xF]);
}

}  // namespace quillet
