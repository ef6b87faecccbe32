#include "guess/charset_readings.h"

#include <gtest/gtest.h>

#include "platform/edge_encoding.h"
#include "test_support.h"

namespace quillet {
namespace {

TEST(CharsetReadingsTest, ReadsBytesAndCountsWhatWasLost) {
  struct Case {
    Charset charset;
    std::string_view bytes;
    const char* text;  // UTF-8
    int lost;
  };
  using namespace std::string_view_literals;
  for (const Case& c : {
           Case{Charset::kGbk, "\xD6\xD0\xCE\xC4"sv, "中文", 0},
           Case{Charset::kUtf8, "\xE4\xB8\xAD\xE6\x96\x87"sv, "中文", 0},
           Case{Charset::kBig5, "\xA4\xA4\xA4\xE5"sv, "中文", 0},
           Case{Charset::kUtf8, "\xD6\xD0"sv, "??", 2},           // not UTF-8
           Case{Charset::kUtf8, "a\xF0\x9F\x98\x80"sv, "a?", 1},  // GBK lacks the emoji
           Case{Charset::kGbk, "ab\0cd"sv, "ab", 3},              // the text ends at the zero
           Case{Charset::kGbk, "a\xD6"sv, "a\xEF\xBF\xBD", 1},    // a lone lead byte
           Case{Charset::kUtf8, "a?"sv, "a?", 0},                 // a "?" of its own is no loss
       }) {
    const Reading reading = ReadBytes(c.charset, c.bytes);
    EXPECT_EQ(Utf8FromGbk(reading.text), c.text) << Hex(c.bytes);
    EXPECT_EQ(reading.lost, c.lost) << Hex(c.bytes);
    if (c.bytes.find('\0') == std::string_view::npos) {
      EXPECT_EQ(LostInReading(c.charset, c.bytes), c.lost) << Hex(c.bytes);
    }
  }
}

}  // namespace
}  // namespace quillet
