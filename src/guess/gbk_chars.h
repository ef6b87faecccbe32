#pragma once

// The characters of a GBK text as the score sees them: each byte below 80, or a lead byte and
// its trail, with what kind of character the code is.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillet {

enum class CharKind : std::uint8_t {
  kControl,         // C0 controls and DEL, not line breaks or tabs
  kSpace,           // space, tab, the ideographic space
  kLineBreak,       // CR, LF
  kLetter,          // ASCII letter
  kDigit,           // ASCII digit
  kPunctuation,     // what ASCII prose uses: , . ! ? ; : ' " ( ) -
  kSymbol,          // other ASCII and GBK symbols, the euro sign
  kHan,             // a Chinese character
  kCjkPunctuation,  // ，。、；：？！“”‘’（）《》【】… and the like
  kFullWidth,       // full-width letters and digits
  kForeign,         // kana, Greek, Cyrillic, pinyin, bopomofo, box drawing
  kPrivateUse,      // the user-defined areas, and FF
  kInvalid,         // a lone lead byte, a bad trail, an unassigned code
};

struct GbkChar {
  std::uint16_t code;  // the byte, or lead << 8 | trail
  std::uint8_t size;   // 1 or 2 bytes
  CharKind kind;
};

// The character at text[at], which must be inside the text.
GbkChar GbkCharAt(std::string_view text, std::size_t at);

// The GBK code of a character of the Basic Multilingual Plane: its byte below 80, else lead << 8
// | trail (80 for the euro sign); 0 when GBK lacks it.
std::uint16_t GbkCodeOf(char32_t character);
// The character of a GBK code of two bytes; 0 when there is none.
char32_t GbkCharacter(std::uint16_t code);

// The 3,755 characters of everyday text: GB2312 level 1.
constexpr bool IsCommonHan(std::uint16_t code) {
  return code >= 0xB0A1 && code <= 0xD7F9 && (code & 0xFF) >= 0xA1;
}

}  // namespace quillet
