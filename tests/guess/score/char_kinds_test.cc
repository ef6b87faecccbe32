/*
 * Checks KindOf, which sorts a code point into one of the CharKind classes, over one example per
 * class and the borderline ones.
 */
#include "guess/score/char_kinds.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(CharKindsTest, SortsEachCharacterIntoItsKind) {
  struct Case {
    char32_t c;
    CharKind kind;
  };
  for (const Case& c : {
           // U+0085, the zero-width space and the byte order mark count as controls, the
           // ideographic space as a space, and a Han character beyond the basic plane as Han;
           // accented Latin, kana and Hangul are all foreign.
           Case{U'a', CharKind::kLetter},
           Case{U'7', CharKind::kDigit},
           Case{U'\r', CharKind::kLineBreak},
           Case{U'\x01', CharKind::kControl},
           Case{U'\u0085', CharKind::kControl},
           Case{U'\u200B', CharKind::kControl},  // what copying leaves
           Case{U'\uFEFF', CharKind::kControl},
           Case{U'#', CharKind::kSymbol},
           Case{U',', CharKind::kPunctuation},
           Case{U'€', CharKind::kSymbol},
           Case{U'😀', CharKind::kSymbol},
           Case{U'中', CharKind::kHan},
           Case{U'丂', CharKind::kHan},          // GBK/3
           Case{U'\U00020BB7', CharKind::kHan},  // past the plane: whole all the same
           Case{U'\u3000', CharKind::kSpace},    // the ideographic space
           Case{U'。', CharKind::kCjkPunctuation},
           Case{U'，', CharKind::kCjkPunctuation},
           Case{U'“', CharKind::kCjkPunctuation},
           Case{U'Ａ', CharKind::kFullWidth},
           Case{U'あ', CharKind::kForeign},
           Case{U'é', CharKind::kForeign},
           Case{U'한', CharKind::kForeign},
           Case{U'\uE000', CharKind::kPrivateUse},
           Case{U'\uFFFD', CharKind::kInvalid},
       }) {
    // The code point is printed in hex so that a failure names it.
    EXPECT_EQ(KindOf(c.c), c.kind) << std::hex << static_cast<unsigned>(c.c);
  }
}

}  // namespace
}  // namespace quillet
