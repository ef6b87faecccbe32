/*
 * Decodes CSS hex escapes of characters past ASCII into UTF-8, in place. At each backslash, up to
 * six hex digits are read. The escape counts only if it has four or more digits, or two or three
 * ended by white space, and its value is a valid non-surrogate code point of 0x80 or more. Any
 * other backslash is copied as it is. FindCssEscapes adds the result as the whole text when it
 * differs from the text.
 */
#include "guess/forms/css_escapes.h"

#include "codec/hex_digits.h"
#include "codec/utf16.h"
#include "codec/utf8.h"

namespace quillet {

std::optional<std::string> CssEscapesDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool decoded = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    std::size_t digits = 0;
    char32_t value = 0;
    // Hex digits are read greedily, at most six, building the code point.
    while (digits < 6 && i + 1 + digits < text.size() &&
           codec::HexDigit(text[i + 1 + digits]) >= 0) {
      value = value * 16 + static_cast<char32_t>(codec::HexDigit(text[i + 1 + digits]));
      ++digits;
    }
    // Four digits at least, or fewer ended by their white space: "\\dev" in a path is no
    // escape.
    const std::size_t after = i + 1 + digits;
    const bool spaced = after < text.size() && (text[after] == ' ' || text[after] == '\t' ||
                                                text[after] == '\n' || text[after] == '\r');
    // For example, "\4E2D" has four digits and value 0x4E2D, so it becomes the three UTF-8 bytes
    // of U+4E2D. "\41 " is rejected because 0x41 is ASCII.
    if (digits < 2 || (digits < 4 && !spaced) || value < 0x80 || value > 0x10FFFF ||
        codec::IsSurrogate(value)) {
      // Only the backslash is written here; the digits after it are copied on the following
      // passes.
      out += text[i];
      continue;
    }
    codec::AppendUtf8(out, value);
    i += digits;
    // One white space after the escape belongs to it and is consumed; CR LF counts as one.
    if (i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t' || text[i + 1] == '\n')) {
      ++i;  // the white space that ends the escape
    } else if (text.substr(i + 1, 2) == "\r\n") {
      i += 2;
    }
    decoded = true;
  }
  if (!decoded) return std::nullopt;
  return out;
}

namespace {

void FindCssEscapes(std::string_view text, const GuessContext&, const GuessLimits&,
                    Pieces& pieces) {
  if (text.find('\\') == std::string_view::npos) return;
  AddWholeIf(text, CssEscapesDecode(text), pieces);
}

}  // namespace

constexpr Form kCssEscapesForm = {"CSS转义解码", std::nullopt, Yields::kText, FindCssEscapes};

}  // namespace quillet
