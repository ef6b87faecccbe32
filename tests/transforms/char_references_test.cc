/*
 * Tests three conversions. GBK text is turned into &# references, each holding one UTF-16 unit as
 * a signed decimal, and such references are read back into GBK. AsciiToUnicode gives
 * zero-terminated UTF-16LE bytes.
 */
#include "transforms/char_references.h"

#include <gtest/gtest.h>

#include <random>

#include "random_texts.h"
#include "test_support.h"
#include "text/text_operations.h"

namespace quillet {
namespace {

TEST(CharReferencesTest, WritesSignedDecimalUnits) {
  struct Case {
    const char* text;
    const char* references;
  };
  // Units above 0x7FFF print as negative numbers, and a text of only ASCII or full-width spaces
  // gives the empty text.
  for (const Case& c : {Case{"", ""}, Case{"\xD6\xD0\xCE\xC4", "&#20013&#25991"},
                        Case{"\xB2\xE2\xCA\xD4", "&#27979&#-29739"}, Case{"A1", "&#65&#49"},
                        Case{" A", "&#32&#65"}, Case{"A\xA1\xA1", "&#65&#12288"}, Case{"   ", ""},
                        Case{" \xA1\xA1 ", ""}, Case{"\x80", "&#8364"}}) {
    EXPECT_EQ(AnsiToUnicodeText(c.text), Text(c.references)) << Hex(c.text);
  }
}

TEST(CharReferencesTest, ReadsReferencesBack) {
  struct Case {
    const char* text;
    const char* decoded;
  };
  // Anything before the first &# is dropped, and a trailing ; after a unit is accepted. An empty
  // or zero first unit leaves the result empty. Values wrap to 16 bits, so 35797 and -29739 read
  // alike and 65601 becomes 65601 - 65536 = 65.
  for (const Case& c : {
           Case{"", ""}, Case{"&#20013&#25991", "\xD6\xD0\xCE\xC4"},
           Case{"&#20013;&#25991;", "\xD6\xD0\xCE\xC4"}, Case{"&#-29739", "\xCA\xD4"},
           Case{"&#35797", "\xCA\xD4"}, Case{"abc&#65", "A"}, Case{"abc", ""},
           Case{"\xD6\xD0\xCE\xC4", ""}, Case{"&#65&#", "A"},
           Case{"&#&#65", ""},                                    // the first unit is 0
           Case{"&#0&#65", ""}, Case{"&#\xA3\xB6\xA3\xB5", "A"},  // full-width digits
           Case{"&#101&#769", "\xA8\xA6"},                        // e and a combining acute: é
           Case{"&#101&#768", "\xA8\xA8"},  // U+0300 itself, the first combining mark: è
           Case{"&#65601", "A"},            // 16-bit wrap
           Case{"&#16961", "?"},            // U+4241, which GBK lacks
       }) {
    EXPECT_EQ(UnicodeTextToAnsi(c.text), Text(c.decoded)) << c.text;
  }
}

TEST(CharReferencesTest, ReadingUndoesWritingForTextsThatAreNotBlank) {
  std::mt19937 random(6);
  for (int round = 0; round < 300; ++round) {
    const Text text = RandomGbkText(random, 30);
    // Blank texts are skipped because writing them gives the empty text, which reads back as empty
    // rather than as the original spaces.
    if (TextTrim(text).IsEmpty()) continue;
    ASSERT_EQ(UnicodeTextToAnsi(AnsiToUnicodeText(text)), text) << Hex(text.View());
  }
}

TEST(CharReferencesTest, AsciiToUnicodeIsTheTerminatedUtf16Form) {
  // Each character becomes one UTF-16LE unit and two zero bytes end the result, but the empty text
  // gives no bytes at all.
  EXPECT_EQ(Hex(AsciiToUnicode("abc").View()), "61 00 62 00 63 00 00 00");
  EXPECT_EQ(Hex(AsciiToUnicode("\xD6\xD0\xCE\xC4").View()), "2D 4E 87 65 00 00");
  EXPECT_TRUE(AsciiToUnicode("").IsEmpty());
}

}  // namespace
}  // namespace quillet
