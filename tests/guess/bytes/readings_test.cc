#include "guess/bytes/readings.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace quillet {
namespace {

TEST(ReadingsTest, ReadsBytesInEachCharsetAndCountsWhatWasLost) {
  struct Case {
    ReadAs charset;
    std::string_view bytes;
    const char* text;  // UTF-8
    int lost;
    bool cut = false;
  };
  using namespace std::string_view_literals;
  for (const Case& c : {
           Case{ReadAs::kGbk, "\xD6\xD0\xCE\xC4"sv, "中文", 0},
           Case{ReadAs::kUtf8, "\xE4\xB8\xAD\xE6\x96\x87"sv, "中文", 0},
           Case{ReadAs::kBig5, "\xA4\xA4\xA4\xE5"sv, "中文", 0},
           Case{ReadAs::kBig5Simplified, "\xC1\x63\xC5\xE9"sv, "繁体", 0},
           Case{ReadAs::kGb18030, "\x81\x30\x81\x30\xD6\xD0"sv, "\u0080中", 0},
           Case{ReadAs::kGb18030, "\x95\x32\x82\x36"sv, "\U00020000", 0},  // past GBK
           Case{ReadAs::kUtf16Le, "\x2D\x4E\x87\x65"sv, "中文", 0},
           Case{ReadAs::kUtf16Be, "\x4E\x2D\x65\x87"sv, "中文", 0},
           Case{ReadAs::kUtf16Le, "\x3D\xD8\x00\xDE"sv, "😀", 0},
           Case{ReadAs::kUtf16Le, "\x3D\xD8"sv, "\xEF\xBF\xBD", 1},  // a lone surrogate
           Case{ReadAs::kWindows1252, "caf\xE9 \x80"sv, "café €", 0},
           Case{ReadAs::kUtf8, "\xD6\xD0"sv, "\xEF\xBF\xBD\xEF\xBF\xBD", 2},  // not UTF-8
           Case{ReadAs::kUtf8, "a\xF0\x9F\x98\x80"sv, "a😀", 0},               // the emoji whole
           Case{ReadAs::kGbk, "ab\0cd"sv, "ab", 3},            // the text ends at the zero
           Case{ReadAs::kGbk, "a\xD6"sv, "a\xEF\xBF\xBD", 1},  // a lone lead byte
           Case{ReadAs::kUtf8, "a?"sv, "a?", 0},               // a "?" of its own is no loss
           // Cut inside its last character: what is there, and no loss.
           Case{ReadAs::kUtf8, "\xE4\xB8\xAD\xE6\x96"sv, "中", 0, true},
           Case{ReadAs::kUtf8, "\xE4\xB8\xAD\xF0"sv, "中", 0, true},
           Case{ReadAs::kUtf8, "\xE4\xB8\xAD\xE0\x80"sv, "中\xEF\xBF\xBD\xEF\xBF\xBD",
                2},  // no start
           // A byte-order mark goes, as decoders drop it.
           Case{ReadAs::kUtf8, "\xEF\xBB\xBF\xE4\xB8\xAD"sv, "中", 0},
           Case{ReadAs::kUtf16Le, "\xFF\xFE\x2D\x4E"sv, "中", 0},
           Case{ReadAs::kUtf16Be, "\xFE\xFF\x4E\x2D"sv, "中", 0},
       }) {
    const std::optional<Reading> reading = ReadBytes(c.charset, c.bytes);
    ASSERT_TRUE(reading) << Hex(c.bytes);
    EXPECT_EQ(reading->text, c.text) << Hex(c.bytes);
    EXPECT_EQ(reading->lost, c.lost) << Hex(c.bytes);
    EXPECT_EQ(reading->cut, c.cut) << Hex(c.bytes);
  }
  EXPECT_FALSE(ReadBytes(ReadAs::kUtf16Le, "abc"));  // an odd length is no UTF-16
  EXPECT_EQ(CharsetSuffix(ReadAs::kUtf16Be), "UTF16BE");
}

}  // namespace
}  // namespace quillet
