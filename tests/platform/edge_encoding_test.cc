/*
 * Tests the GBK conversions at the edges of the program: UTF-8 or UTF-16 text becomes GBK Text
 * with '?' for what GBK lacks, FindGbkLoss reports what was lost, and GBK turns back into UTF-8 or
 * UTF-16 with U+FFFD for bytes that do not decode.
 */
#include "platform/edge_encoding.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "test_support.h"

namespace quillet {
namespace {

TEST(EdgeEncodingTest, TypedTextBecomesGbkWithQuestionMarksForTheRest) {
  EXPECT_EQ(GbkFromUtf8("\xE4\xB8\xAD\xE6\x96\x87"
                        "A"),
            Text("\xD6\xD0\xCE\xC4"
                 "A"));
  EXPECT_EQ(GbkFromUtf8("\xE2\x82\xAC"), Text("\x80"));     // the euro sign
  EXPECT_EQ(GbkFromUtf8("\xF0\x9F\x98\x80!"), Text("?!"));  // GBK lacks the emoji
  EXPECT_EQ(GbkFromUtf8("a\xFF"
                        "b"),
            Text("a?b"));  // malformed UTF-8
  // GBK has the Han character but not U+00C5, which becomes '?'.
  EXPECT_EQ(GbkFromUtf16(u"\u4E2D\u00C5"), Text("\xD6\xD0?"));
  EXPECT_TRUE(GbkFromUtf8("").IsEmpty());
}

TEST(EdgeEncodingTest, TheLossNamesWhatBecameQuestionMarksAndOnlyThat) {
  struct Case {
    std::u16string text;
    std::size_t count;
    std::u32string named;
    bool more;
  };
  for (const Case& c : {
           Case{u"中文 a€?", 0, U"", false},  // "?" typed is no loss
           Case{u"a😀b😀한한", 4, U"😀한", false},
           Case{u"\u00C5\u00E9", 1, U"\u00C5", false},          // GBK has é
           Case{u"x\xD800y\xDC00", 2, U"\xD800\xDC00", false},  // lone surrogates
           Case{u"한국어 조선말", 6, U"한국어", true},          // the first three only
           Case{u"한국어한", 4, U"한국어", false},
       }) {
    // With a limit of 3, count counts every lost occurrence, a surrogate pair as one, while
    // first_distinct keeps at most three different lost characters in first-seen order and
    // more_distinct says whether another one was left out; in the last case the fourth loss
    // repeats a named character, so more_distinct stays false.
    const GbkLoss loss = FindGbkLoss(c.text, 3);
    EXPECT_EQ(loss.count, c.count);
    EXPECT_EQ(loss.first_distinct, c.named);
    EXPECT_EQ(loss.more_distinct, c.more);
    // Exactly the question marks the conversion adds.
    const Text gbk_text = GbkFromUtf16(c.text);
    const std::string_view gbk = gbk_text.View();
    const auto marks = [](auto s) {
      return static_cast<std::size_t>(std::count(s.begin(), s.end(), '?'));
    };
    // The GBK text holds the '?' already typed plus exactly one per lost character, so a surrogate
    // pair adds a single '?'.
    EXPECT_EQ(marks(gbk), marks(std::u16string_view(c.text)) + c.count);
  }
}

TEST(EdgeEncodingTest, GbkShowsAsUnicodeWithReplacementCharacters) {
  EXPECT_EQ(Utf8FromGbk(Text("\xD6\xD0\r\n")), "\xE4\xB8\xAD\r\n");
  // A final byte with nothing to complete it comes back as the three UTF-8 bytes of U+FFFD.
  EXPECT_EQ(Utf8FromGbk(Text("a\xD6")), "a\xEF\xBF\xBD");
  EXPECT_EQ(Utf16FromGbk(Text("\xD6\xD0"
                              "a")),
            u"\u4E2Da");
  EXPECT_TRUE(Utf8FromGbk(Text()).empty());
}

}  // namespace
}  // namespace quillet
