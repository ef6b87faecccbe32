#pragma once

// What kind of character the score sees in each code point of a text.

#include <cstdint>

namespace quillet {

enum class CharKind : std::uint8_t {
  kControl,         // C0 and C1 controls and DEL, not line breaks or tabs
  kSpace,           // space, tab, no-break space, the ideographic space
  kLineBreak,       // CR, LF, the line and paragraph separators
  kLetter,          // ASCII letter
  kDigit,           // ASCII digit
  kPunctuation,     // what ASCII prose uses: , . ! ? ; : ' " ( ) -
  kSymbol,          // other ASCII and other symbols: the euro sign, emoji, arrows
  kHan,             // a Chinese character
  kCjkPunctuation,  // ，。、；：？！“”‘’（）《》【】… and the like
  kFullWidth,       // full-width letters and digits
  kForeign,         // letters of other scripts: Latin with marks, kana, Greek, Cyrillic, Hangul
  kPrivateUse,      // the private use areas, where a wrong code page maps bytes
  kInvalid,         // U+FFFD, a surrogate, a noncharacter
};

CharKind KindOf(char32_t c);

}  // namespace quillet
