// UTF-8 as the programs' text: a character written, a text checked and repaired.

#include "codec/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace quillet::codec {
namespace {

TEST(Utf8Test, WritesEveryCodePointOfUnicodeAndNothingPastIt) {
  struct Case {
    char32_t c;
    std::string_view bytes;
  };
  for (const Case& c : {
           Case{0x7F, "7F"},
           Case{0x80, "C2 80"},
           Case{0xFFFF, "EF BF BF"},
           Case{0x10000, "F0 90 80 80"},
           Case{0x10FFFF, "F4 8F BF BF"},  // the last, as itself
           Case{0x110000, "EF BF BD"},     // past it: U+FFFD
           Case{0x1FFFFF, "EF BF BD"},
           Case{0xFFFFFFFF, "EF BF BD"},
       }) {
    std::string out;
    AppendUtf8(out, c.c);
    EXPECT_EQ(Hex(out), c.bytes) << std::hex << static_cast<unsigned>(c.c);
  }
}

TEST(Utf8Test, Cesu8AndRepairOfIllFormedText) {
  EXPECT_EQ(Hex(Cesu8FromUtf16(u"a\U0001F600")), "61 ED A0 BD ED B8 80");  // each unit alone
  EXPECT_EQ(ValidUtf8("a\xFF\xE4\xB8"), "a\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(ValidUtf8("\xE4\xB8\xAD\xEF\xBF\xBD"), "\xE4\xB8\xAD\xEF\xBF\xBD");  // stays
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
  EXPECT_TRUE(IsValidUtf8("\xEF\xBF\xBD"));
}

}  // namespace
}  // namespace quillet::codec
