/*
 * Recognises and decodes quoted-printable text. FindQuotedPrintable only goes on for ASCII text
 * that LooksQuotedPrintable accepts. QuotedPrintableDecode then turns escapes into bytes and drops
 * soft line breaks, and AddWhole offers the result as bytes for the readings to interpret.
 */
#include "guess/forms/quoted_printable.h"

#include "codec/hex_digits.h"

namespace quillet {

std::optional<std::string> QuotedPrintableDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  bool decoded = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '=') {
      bytes += text[i];
    } else if (const int byte = codec::HexByte(text, i + 1); byte >= 0) {
      bytes += static_cast<char>(byte);
      // Skips the two digits just read, and the loop's ++i steps past them, so "=41=42" yields
      // "AB".
      i += 2;
      decoded = true;
    } else if (text.substr(i + 1, 2) == "\r\n") {
      i += 2;
      decoded = true;
    } else if (text.substr(i + 1, 1) == "\n") {
      i += 1;
      decoded = true;
    } else {
      // A lone "=" followed by anything else, or at the end, is kept as written and does not count
      // as decoding.
      bytes += '=';
    }
  }
  if (!decoded) return std::nullopt;
  return bytes;
}

bool LooksQuotedPrintable(std::string_view text) {
  int escapes = 0;
  bool high = false;     // an escape of a byte past ASCII
  bool telling = false;  // what only quoted-printable writes: "=3D", a soft line break
  for (std::size_t at = text.find('='); at != std::string_view::npos; at = text.find('=', at + 1)) {
    const std::string_view next = text.substr(at + 1, 2);
    const std::size_t line_break = next == "\r\n" ? 2 : next.starts_with('\n') ? 1 : 0;
    if (line_break != 0) {
      // At the very end a "=" and a line break are as likely Base64's fill.
      telling |= at + 1 + line_break < text.size();
      continue;
    }
    // Lower-case digits or a stray "=" rule the whole text out, so "a=b" and "=3d" both return
    // false.
    if (next.size() < 2 || codec::UpperHexDigit(next[0]) < 0 || codec::UpperHexDigit(next[1]) < 0) {
      return false;
    }
    ++escapes;
    high |= codec::UpperHexDigit(next[0]) >= 8;
    telling |= next == "3D";
  }
  // "=C3=A4" passes with two escapes, one of them high. "=41=42" fails: it has neither a telling
  // sign nor a byte past ASCII.
  return telling || (escapes >= 2 && high);
}

namespace {

void FindQuotedPrintable(std::string_view text, const GuessContext&, const GuessLimits&,
                         Pieces& pieces) {
  if (!IsAscii(text) || !LooksQuotedPrintable(text)) return;
  if (std::optional<std::string> bytes = QuotedPrintableDecode(text)) {
    AddWhole(text, std::move(*bytes), pieces);
  }
}

}  // namespace

constexpr Form kQuotedPrintableForm = {"QP解码", std::nullopt, Yields::kBytes, FindQuotedPrintable};

}  // namespace quillet
