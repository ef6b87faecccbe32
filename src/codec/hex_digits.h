#pragma once

// Hexadecimal digits, in one place for every encoder and decoder.

#include <cstddef>
#include <string_view>

namespace quillet::codec {

inline constexpr char kUpperHexDigits[] = "0123456789ABCDEF";
inline constexpr char kLowerHexDigits[] = "0123456789abcdef";

// 0 to 15 for a hexadecimal digit of either case, else -1.
constexpr int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// The same for digits and upper-case letters only.
constexpr int UpperHexDigit(char32_t c) { return c >= 'a' && c <= 'f' ? -1 : HexDigit(c); }

// The byte two hexadecimal digits of either case at text[at] spell ("%E4", "=E4", "\xE4"),
// or -1 when there are not two there.
constexpr int HexByte(std::string_view text, std::size_t at) {
  if (at > text.size() || text.size() - at < 2) return -1;
  const int high = HexDigit(static_cast<unsigned char>(text[at]));
  const int low = HexDigit(static_cast<unsigned char>(text[at + 1]));
  return high < 0 || low < 0 ? -1 : high << 4 | low;
}

}  // namespace quillet::codec
