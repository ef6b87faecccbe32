#include "transforms/script_literal.h"

#include <cstddef>
#include <cstdint>

#include "codec/hex_digits.h"
#include "codec/utf16.h"

namespace quillet {
namespace {

constexpr char16_t kQuote = u'\'';

bool IsLineTerminator(char16_t unit) {
  return unit == u'\n' || unit == u'\r' || unit == u'\u2028' || unit == u'\u2029';
}

// The upper-case digit of the low four bits of value, as escape writes it.
char16_t Digit(unsigned value) {
  return static_cast<char16_t>(codec::kUpperHexDigits[value & 0xF]);
}

// What \b, \f, \n, \r, \t and \v stand for; 0 for any other letter.
char16_t ControlEscape(char16_t letter) {
  constexpr std::u16string_view kLetters = u"bfnrtv";
  constexpr std::u16string_view kControls = u"\b\f\n\r\t\v";
  const std::size_t at = kLetters.find(letter);
  return at == std::u16string_view::npos ? u'\0' : kControls[at];
}

bool IsOctalDigit(char16_t unit) { return unit >= u'0' && unit <= u'7'; }

// The engine's reading of one literal: a window on the body with the closing quote after it.
class LiteralReader {
 public:
  explicit LiteralReader(std::u16string_view body) : body_(body) {}

  std::optional<std::u16string> Read() {
    value_.reserve(body_.size());
    while (next_ < body_.size()) {
      const char16_t unit = body_[next_];
      if (unit == u'\\') {
        if (!Escape()) return std::nullopt;
      } else if (unit == kQuote || IsLineTerminator(unit)) {
        return std::nullopt;
      } else {
        value_ += unit;
        ++next_;
      }
    }
    return std::move(value_);
  }

 private:
  // What stands at a position, the closing quote included. Nothing reads past the quote: it
  // is neither a digit nor "}", so each escape's reading has ended there.
  char16_t At(std::size_t position) const {
    return position < body_.size() ? body_[position] : kQuote;
  }

  // The escape whose backslash is at next_.
  bool Escape() {
    // A backslash last in the body escapes the closing quote, and no other quote follows.
    if (next_ + 1 == body_.size()) return false;
    const char16_t unit = body_[next_ + 1];
    next_ += 2;
    if (const char16_t control = ControlEscape(unit)) {
      value_ += control;
      return true;
    }
    switch (unit) {
      case u'x':
        return HexEscape(2);
      case u'u':
        return At(next_) == u'{' ? BracedEscape() : HexEscape(4);
      case u'\r':
        if (At(next_) == u'\n') ++next_;  // a continuation's CR LF is one line break
        return true;
      case u'\n':
      case u'\u2028':
      case u'\u2029':
        return true;  // a line continuation adds nothing
      default:
        if (IsOctalDigit(unit)) {
          OctalEscape(unit);
        } else {
          value_ += unit;  // any other unit stands for itself: \8, \9, \' and \\ among them
        }
        return true;
    }
  }

  bool HexEscape(int digits) {
    std::uint32_t value = 0;
    for (; digits > 0; --digits, ++next_) {
      const int digit = codec::HexDigit(At(next_));
      if (digit < 0) return false;
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    value_ += static_cast<char16_t>(value);
    return true;
  }

  // \u{...}: one digit at least, leading zeros without limit, at most U+10FFFF.
  bool BracedEscape() {
    ++next_;  // "{"
    std::uint32_t value = 0;
    bool any = false;
    for (;; ++next_) {
      const char16_t unit = At(next_);
      const int digit = codec::HexDigit(unit);
      if (digit >= 0) {
        value = value * 16 + static_cast<std::uint32_t>(digit);
        if (value > 0x10FFFF) return false;
        any = true;
      } else if (unit == u'}' && any) {
        ++next_;
        // The engine keeps strings as 16-bit units: past U+FFFF a pair.
        codec::AppendUtf16(value_, value);
        return true;
      } else {
        return false;
      }
    }
  }

  // Non-strict code takes the legacy octal escapes: up to three octal digits while the value
  // stays within \377, so "\400" is " " then "0"; "\0" before a digit is no error either.
  // next_ is past the first digit.
  void OctalEscape(char16_t first) {
    std::uint32_t value = static_cast<std::uint32_t>(first - u'0');
    for (int count = 1; count < 3 && IsOctalDigit(At(next_)); ++count, ++next_) {
      const std::uint32_t longer = value * 8 + static_cast<std::uint32_t>(At(next_) - u'0');
      if (longer > 0xFF) break;
      value = longer;
    }
    value_ += static_cast<char16_t>(value);
  }

  std::u16string_view body_;
  std::size_t next_ = 0;
  std::u16string value_;
};

}  // namespace

std::optional<std::u16string> ScriptLiteralValue(std::u16string_view body) {
  return LiteralReader(body).Read();
}

std::u16string ScriptEscape(std::u16string_view units) {
  std::u16string out;
  out.reserve(units.size() * 3);
  for (const char16_t unit : units) {
    if ((unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') ||
        (unit >= u'0' && unit <= u'9') || unit == u'@' || unit == u'*' || unit == u'_' ||
        unit == u'+' || unit == u'-' || unit == u'.' || unit == u'/') {
      out += unit;
    } else if (unit < 0x100) {
      out += {u'%', Digit(unit >> 4), Digit(unit & 0xF)};
    } else {
      out += {u'%',
              u'u',
              Digit(unit >> 12),
              Digit((unit >> 8) & 0xF),
              Digit((unit >> 4) & 0xF),
              Digit(unit & 0xF)};
    }
  }
  return out;
}

std::u16string ScriptUnescape(std::u16string_view units) {
  std::u16string out;
  out.reserve(units.size());
  const auto hex = [units](std::size_t from, int count) {
    int value = 0;
    for (std::size_t k = from; count > 0; --count, ++k) {
      const int digit = k < units.size() ? codec::HexDigit(units[k]) : -1;
      if (digit < 0) return -1;
      value = value * 16 + digit;
    }
    return value;
  };
  for (std::size_t i = 0; i < units.size(); ++i) {
    int value;
    if (units[i] != u'%') {
      out += units[i];
    } else if (i + 1 < units.size() && units[i + 1] == u'u' && (value = hex(i + 2, 4)) >= 0) {
      out += static_cast<char16_t>(value);
      i += 5;
    } else if ((value = hex(i + 1, 2)) >= 0) {
      out += static_cast<char16_t>(value);
      i += 2;
    } else {
      out += u'%';
    }
  }
  return out;
}

}  // namespace quillet
