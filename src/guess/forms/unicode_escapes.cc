#include "guess/forms/unicode_escapes.h"

#include <cctype>

#include "codec/hex_digits.h"
#include "codec/utf16.h"

namespace quillet {
namespace {

bool IsDecimal(char16_t c) { return c >= u'0' && c <= u'9'; }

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

// How many hexadecimal digits there are at text[at], up to most.
std::size_t HexDigits(std::u16string_view text, std::size_t at, std::size_t most) {
  std::size_t n = 0;
  while (at + n < text.size() && n < most && text[at + n] < 0x80 &&
         codec::HexDigit(static_cast<char>(text[at + n])) >= 0) {
    ++n;
  }
  return n;
}

// An escape: the code point or UTF-16 unit it stands for, and how long it is.
struct Escape {
  long value = -1;
  std::size_t length = 0;
  bool unit = false;  // a UTF-16 unit, which a surrogate pair joins
};

// "{X...}": one to six digits in braces, as ES6 writes \u{...} and Perl \x{...}.
Escape Braced(std::u16string_view text, std::size_t open) {
  if (open >= text.size() || text[open] != u'{') return {};
  const std::size_t digits = HexDigits(text, open + 1, 7);
  if (digits == 0 || digits > 6 || open + 1 + digits >= text.size() ||
      text[open + 1 + digits] != u'}') {
    return {};
  }
  return {HexValue(text, open + 1, digits), digits + 2};
}

// RTF's \uN: a signed 16-bit unit in decimal, then the character shown where Unicode is not
// ("?", or a code page's byte as \'hh), which goes with it.
Escape Rtf(std::u16string_view text, std::size_t at) {
  std::size_t i = at;
  const bool negative = i < text.size() && text[i] == u'-';
  if (negative) ++i;
  const std::size_t digits_at = i;
  long value = 0;
  while (i < text.size() && IsDecimal(text[i]) && i - digits_at < 6)
    value = value * 10 + (text[i++] - u'0');
  if (i == digits_at || value > 65535 || (negative && value > 32768)) return {};
  if (i < text.size() && text[i] == u' ') ++i;  // what ends the control word
  if (i < text.size() && text[i] == u'?') {
    ++i;
  } else {
    // A double-byte code page's two bytes, when the document says so (\uc2), else one.
    const std::size_t from = i;
    while (i - from < 8 && i + 3 < text.size() && text[i] == u'\\' && text[i + 1] == u'\'' &&
           HexDigits(text, i + 2, 2) == 2) {
      i += 4;
    }
    if (i == from) return {};
  }
  return {negative ? 65536 - value : value, i - at + 2, true};
}

// The escape that begins with the backslash at text[at].
Escape BackslashEscape(std::u16string_view text, std::size_t at) {
  const char16_t kind = text[at + 1];
  if ((kind == u'u' || kind == u'x') && at + 2 < text.size() && text[at + 2] == u'{') {
    Escape braced = Braced(text, at + 2);
    braced.length += 2;  // the backslash and the letter
    return braced;
  }
  if (kind == u'U') return {HexValue(text, at + 2, 8), 10};
  if (kind != u'u') return {};
  // RTF's, when its fallback follows; else four hexadecimal digits.
  if (const Escape rtf = Rtf(text, at + 2); rtf.value >= 0) return rtf;
  return {HexValue(text, at + 2, 4), 6, true};
}

// "U+4E2D": four to six digits, not inside a word.
Escape CodePointName(std::u16string_view text, std::size_t at) {
  if (at > 0 && text[at - 1] < 0x80 && std::isalnum(static_cast<int>(text[at - 1]))) return {};
  if (at + 1 >= text.size() || text[at + 1] != u'+') return {};
  const std::size_t digits = HexDigits(text, at + 2, 7);
  if (digits < 4 || digits > 6) return {};
  return {HexValue(text, at + 2, digits), digits + 2};
}

}  // namespace

std::optional<std::u16string> UnicodeEscapesDecode(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  bool decoded = false;
  bool in_names = false;       // after a U+ name, where a list's separators go
  std::size_t separators = 0;  // written since that name
  for (std::size_t i = 0; i < text.size(); ++i) {
    Escape escape;
    if (text[i] == u'\\' && i + 1 < text.size()) {
      if (text[i + 1] == u'\\') {  // an escaped backslash: what follows it is not an escape
        out += u"\\\\";
        ++i;
        in_names = false;
        continue;
      }
      escape = BackslashEscape(text, i);
    } else if (text[i] == u'U') {
      escape = CodePointName(text, i);
      // Names in a list ("U+4E2D U+6587") are the characters without what separates them.
      if (escape.value > 0 && in_names) out.resize(out.size() - separators);
    }
    const bool name = text[i] == u'U' && escape.value > 0;
    if (escape.value > 0 && escape.unit && escape.value >= 0xD800 && escape.value <= 0xDBFF &&
        i + escape.length + 1 < text.size() && text[i + escape.length] == u'\\') {
      // A high surrogate and the low one after it make one character.
      const Escape low = BackslashEscape(text, i + escape.length);
      if (low.unit && low.value >= 0xDC00 && low.value <= 0xDFFF) {
        escape.value = 0x10000 + ((escape.value - 0xD800) << 10) + (low.value - 0xDC00);
        escape.length += low.length;
      }
    }
    if (escape.value <= 0 || escape.value > 0x10FFFF) {  // U+0000 would end the text
      out += text[i];
      if (text[i] == u' ' || text[i] == u',') {
        ++separators;
      } else {
        in_names = false;
      }
      continue;
    }
    in_names = name;
    separators = 0;
    codec::AppendUtf16(out, static_cast<char32_t>(escape.value));
    i += escape.length - 1;
    decoded = true;
  }
  if (!decoded) return std::nullopt;
  return out;
}

namespace {

void FindUnicodeEscapes(std::string_view text, const GuessContext&, const GuessLimits&,
                        Pieces& pieces) {
  if (text.find('\\') == std::string_view::npos && text.find("U+") == std::string_view::npos) {
    return;
  }
  AddWholeUnits(text, UnicodeEscapesDecode, pieces);
}

}  // namespace

constexpr Form kUnicodeEscapesForm = {"Unicode转义解码", std::nullopt, Yields::kText,
                                      FindUnicodeEscapes};

}  // namespace quillet
