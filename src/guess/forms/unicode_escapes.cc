#include "guess/forms/unicode_escapes.h"

#include "codec/hex_digits.h"
#include "codec/lead_byte.h"
#include "codec/utf16.h"

namespace quillet {
namespace {

// The value of count hexadecimal digits at text[at], or -1.
long HexValue(std::u16string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return -1;
  long value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    const char16_t c = text[i];
    const int digit = c < 0x80 ? codec::HexDigit(static_cast<char>(c)) : -1;
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace

std::optional<std::u16string> UnicodeEscapesDecode(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  bool decoded = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char16_t kind = text[i + 1];
    if (kind == u'\\') {  // an escaped backslash: what follows it is not an escape
      out += u"\\\\";
      ++i;
      continue;
    }
    std::size_t length = 0;  // of the whole escape
    long value = -1;
    if (kind == u'u' && i + 2 < text.size() && text[i + 2] == u'{') {
      const std::size_t close = text.find(u'}', i + 3);
      if (close != std::u16string_view::npos && close > i + 3 && close - (i + 3) <= 6) {
        value = HexValue(text, i + 3, close - (i + 3));
        length = close + 1 - i;
      }
    } else if (kind == u'u') {
      value = HexValue(text, i + 2, 4);
      length = 6;
      // A high surrogate and the low one after it make one character.
      if (value >= 0xD800 && value <= 0xDBFF && i + 11 < text.size() && text[i + 6] == u'\\' &&
          text[i + 7] == u'u') {
        const long low = HexValue(text, i + 8, 4);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          value = 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00);
          length = 12;
        }
      }
    } else if (kind == u'U') {
      value = HexValue(text, i + 2, 8);
      length = 10;
    }
    if (value <= 0 || value > 0x10FFFF) {  // U+0000 would end the text
      out += text[i];
      continue;
    }
    codec::AppendUtf16(out, static_cast<char32_t>(value));
    i += length - 1;
    decoded = true;
  }
  if (!decoded) return std::nullopt;
  return out;
}

namespace {

void FindUnicodeEscapes(std::string_view text, const GuessContext&, const GuessLimits&,
                        Pieces& pieces) {
  if (text.find('\\') == std::string_view::npos) return;
  AddWholeUnits(text, UnicodeEscapesDecode, pieces);
}

}  // namespace

constexpr Form kUnicodeEscapesForm = {"Unicode转义解码", std::nullopt, Yields::kText,
                                      FindUnicodeEscapes};

}  // namespace quillet
