/*
 * Recognises a text made only of hexadecimal byte pairs and yields their bytes as one piece
 * covering the trimmed text. HexBytesDecode walks the characters once, pairing digits into bytes
 * while skipping separators and "0x" prefixes. FindHexBytes trims the text and records the piece
 * at the trimmed offsets.
 */
#include "guess/forms/hex_bytes.h"

#include "codec/hex_digits.h"
#include "codec/lead_byte.h"

namespace quillet {
namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == ':' || c == ',' || c == '-' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::optional<std::string> HexBytesDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() / 2);
  int high = -1;  // the first digit of a pair, while waiting for the second
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // This is only a prefix between pairs: after a lone 'e', the '0' is the second digit of 0xE0,
    // so "e0x" fails on the 'x'.
    if (high < 0 && c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
      ++i;  // a "0x" prefix
      continue;
    }
    if (IsSeparator(c)) {
      // A separator inside a pair, as in "e 4", rejects the whole text.
      if (high >= 0) return std::nullopt;  // a lone digit
      continue;
    }
    const int digit = codec::HexDigit(c);
    if (digit < 0) return std::nullopt;
    if (high < 0) {
      high = digit;
    } else {
      // For example, "e4" gives 14 * 16 + 4 = 228, the byte 0xE4.
      bytes += static_cast<char>(high * 16 + digit);
      high = -1;
    }
  }
  // "ab" alone decodes to one byte and is rejected; "abcd" decodes to two bytes and passes.
  if (high >= 0 || bytes.size() < 2) return std::nullopt;
  return bytes;
}

namespace {

void FindHexBytes(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  std::size_t start;
  const std::string_view trimmed = Trimmed(text, start);
  if (std::optional<std::string> bytes = HexBytesDecode(trimmed)) {
    pieces.push_back({start, start + trimmed.size(), std::move(*bytes)});
  }
}

}  // namespace

constexpr Form kHexBytesForm = {"十六进制解码", std::nullopt, Yields::kBytes, FindHexBytes};

}  // namespace quillet
