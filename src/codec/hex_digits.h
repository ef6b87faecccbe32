#pragma once

// Hexadecimal digits, in one place for every encoder and decoder.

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

}  // namespace quillet::codec
