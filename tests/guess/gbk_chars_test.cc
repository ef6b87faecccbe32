/*
 * Checks GbkCharAt, which reads one GBK code at an offset and gives its size in bytes and its
 * CharKind; IsCommonHan, for level-1 Han; and GbkCodeOf, which maps a code point to its GBK code
 * or 0.
 */
#include "guess/gbk_chars.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

TEST(GbkCharsTest, SortsEachCodeIntoItsKind) {
  struct Case {
    const char* bytes;
    std::uint8_t size;
    CharKind kind;
  };
  // ASCII bytes sort by their class, 0x80 and 0xFF stand alone, and a two-byte code's kind follows
  // the area its lead and trail fall in.
  for (const Case& c : {
           Case{"a", 1, CharKind::kLetter},
           Case{"7", 1, CharKind::kDigit},
           Case{"\r", 1, CharKind::kLineBreak},
           Case{"\x01", 1, CharKind::kControl},
           Case{"#", 1, CharKind::kSymbol},
           Case{",", 1, CharKind::kPunctuation},
           Case{"\x80", 1, CharKind::kSymbol},  // the euro sign
           Case{"\xFF", 1, CharKind::kPrivateUse},
           Case{"\xD6\xD0", 2, CharKind::kHan},             // 中, GB2312 level 1
           Case{"\x81\x40", 2, CharKind::kHan},             // GBK/3
           Case{"\xAA\x40", 2, CharKind::kHan},             // GBK/4
           Case{"\xA1\xA1", 2, CharKind::kSpace},           // the ideographic space
           Case{"\xA1\xA3", 2, CharKind::kCjkPunctuation},  // 。
           Case{"\xA3\xAC", 2, CharKind::kCjkPunctuation},  // ，
           Case{"\xA3\xC1", 2, CharKind::kFullWidth},       // Ａ
           Case{"\xA4\xA2", 2, CharKind::kForeign},         // あ
           Case{"\xAA\xA1", 2, CharKind::kPrivateUse},      // user-defined area 1
           Case{"\xA1\x40", 2, CharKind::kPrivateUse},      // user-defined area 3
           Case{"\xD7\xFA", 2, CharKind::kInvalid},         // unassigned after level 1
           Case{"\xD6", 1, CharKind::kInvalid},             // a lone lead byte
           Case{"\xD6\x20", 1, CharKind::kInvalid},         // a trail no code has: kept apart
       }) {
    // An invalid lead comes back with size 1, so a caller stepping by size reads the byte after it
    // as a code of its own.
    const GbkChar got = GbkCharAt(c.bytes, 0);
    EXPECT_EQ(got.size, c.size) << c.bytes;
    EXPECT_EQ(got.kind, c.kind) << c.bytes;
  }
  EXPECT_TRUE(IsCommonHan(0xD6D0));
  EXPECT_FALSE(IsCommonHan(0xD8A1));  // level 2
}

TEST(GbkCharsTest, FindsTheGbkCodeOfACharacter) {
  EXPECT_EQ(GbkCodeOf(U'a'), 'a');
  EXPECT_EQ(GbkCodeOf(U'中'), 0xD6D0);
  // Codes pack the lead byte high and the trail low: 體 is F3 77, so 0xF377.
  EXPECT_EQ(GbkCodeOf(U'體'), 0xF3 << 8 | 0x77);
  EXPECT_EQ(GbkCodeOf(U'€'), 0x80);
  EXPECT_EQ(GbkCodeOf(0x0E01), 0);  // Thai: GBK lacks it
  EXPECT_EQ(GbkCodeOf(0x1F600), 0);
}

}  // namespace
}  // namespace quillet
