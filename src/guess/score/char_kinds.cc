#include "guess/score/char_kinds.h"

#include <algorithm>
#include <iterator>

#include "codec/replacement.h"
#include "guess/score/han.h"

namespace quillet {
namespace {

CharKind AsciiKind(char32_t c) {
  if (c == '\r' || c == '\n') return CharKind::kLineBreak;
  if (c == ' ' || c == '\t') return CharKind::kSpace;
  if (c < 0x20 || c == 0x7F) return CharKind::kControl;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return CharKind::kLetter;
  if (c >= '0' && c <= '9') return CharKind::kDigit;
  switch (c) {
    case ',':
    case '.':
    case '!':
    case '?':
    case ';':
    case ':':
    case '\'':
    case '"':
    case '(':
    case ')':
    case '-':
      return CharKind::kPunctuation;
    default:
      return CharKind::kSymbol;
  }
}

// The punctuation of Chinese text: what GB2312's first row of symbols and the full-width forms
// of ASCII's prose marks hold.
constexpr char32_t kCjkPunctuation[] = {
    0x00B7, 0x2014, 0x2015, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x3001, 0x3002, 0x3003, 0x3008,
    0x3009, 0x300A, 0x300B, 0x300C, 0x300D, 0x300E, 0x300F, 0x3010, 0x3011, 0x3014, 0x3015, 0x3016,
    0x3017, 0xFF01, 0xFF08, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF5E,
};

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

}  // namespace

CharKind KindOf(char32_t c) {
  if (c < 0x80) return AsciiKind(c);
  if (IsHanCharacter(c)) return CharKind::kHan;
  if (std::binary_search(std::begin(kCjkPunctuation), std::end(kCjkPunctuation), c)) {
    return CharKind::kCjkPunctuation;
  }
  // The C1 controls, and the invisible characters copying leaves (zero-width space, joiners,
  // word joiner, byte-order mark): no text means them.
  if (c <= 0x9F || In(c, 0x200B, 0x200D) || c == 0x2060 || c == 0xFEFF) return CharKind::kControl;
  if (c == 0xA0 || c == 0x3000) return CharKind::kSpace;
  if (c == 0x2028 || c == 0x2029) return CharKind::kLineBreak;
  if (c == codec::kReplacementCharacter || In(c, 0xD800, 0xDFFF) || In(c, 0xFDD0, 0xFDEF) ||
      (c & 0xFFFE) == 0xFFFE) {
    return CharKind::kInvalid;
  }
  if (In(c, 0xE000, 0xF8FF) || c >= 0xF0000) return CharKind::kPrivateUse;
  if (In(c, 0xFF10, 0xFF19) || In(c, 0xFF21, 0xFF3A) || In(c, 0xFF41, 0xFF5A)) {
    return CharKind::kFullWidth;
  }
  // Letters of other scripts: Latin-1's and Latin Extended's, IPA, Greek, Cyrillic, the other
  // alphabets of Europe and Asia, Hangul, kana, bopomofo; and box drawing, which BIG5 read
  // the wrong way makes.
  if (In(c, 0xC0, 0x24F) || In(c, 0x250, 0x2AF) || In(c, 0x370, 0x52F) || In(c, 0x530, 0x1FFF) ||
      In(c, 0x2500, 0x257F) || In(c, 0x3040, 0x30FF) || In(c, 0x3100, 0x312F) ||
      In(c, 0x3130, 0x318F) || In(c, 0xAC00, 0xD7AF) || In(c, 0xFF66, 0xFF9F)) {
    return CharKind::kForeign;
  }
  return CharKind::kSymbol;
}

}  // namespace quillet
