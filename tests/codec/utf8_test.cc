// UTF-8 against ICU's converter, and its edges.

#include "codec/utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "codec/utf16.h"
#include "codec_random.h"
#include "icu_reference.h"
#include "test_support.h"

namespace quillet::codec {
namespace {

TEST(Utf8Test, DecodesAsTheConverterWithOneReplacementPerIllFormedPart) {
  std::mt19937 random(25);
  for (int n = 0; n < 20000; ++n) {
    const std::string bytes = RandomBytes(random, 24);
    const std::u16string units = Utf16FromUtf8(bytes);
    ASSERT_EQ(units, icu_reference::ConverterDecode(65001, bytes)) << Hex(bytes);
    ASSERT_EQ(Utf16LengthOfUtf8(bytes), units.size()) << Hex(bytes);
  }
  // The edges of the well-formed ranges, each lead with each kind of byte after it.
  for (int lead = 0x80; lead < 0x100; ++lead) {
    for (int next : {0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0}) {
      for (const std::string tail : {"", "\x80", "\x80\x80", "A"}) {
        const std::string bytes =
            std::string{static_cast<char>(lead), static_cast<char>(next)} + tail;
        ASSERT_EQ(Utf16FromUtf8(bytes), icu_reference::ConverterDecode(65001, bytes)) << Hex(bytes);
      }
    }
  }
  EXPECT_EQ(Utf16LengthOfUtf8("\xF0\x9F\x98\x80"), 2u);  // a pair for a supplementary one
  EXPECT_EQ(Utf16LengthOfUtf8("\xED\xA0\x80"), 3u);      // an encoded surrogate: three U+FFFD
}

TEST(Utf8Test, EncodesAsTheConverterWithAnUnpairedSurrogateAsTheReplacement) {
  std::mt19937 random(26);
  for (int n = 0; n < 20000; ++n) {
    const std::u16string units = RandomUnits(random, 24);
    const std::string bytes = Utf8FromUtf16(units);
    ASSERT_EQ(bytes, icu_reference::ConverterEncode(65001, units, '?'));
    ASSERT_EQ(Utf8LengthOfUtf16(units), bytes.size());
    ASSERT_TRUE(IsValidUtf8(bytes));
  }
}

TEST(Utf8Test, IntoABufferKeepsWholeCharactersAndWritesNothingPastThem) {
  std::mt19937 random(27);
  constexpr char kUntouched = '\x55';
  for (int n = 0; n < 400; ++n) {
    const std::string bytes = RandomBytes(random, 24) + "\xF0\x9F\x98\x80";
    const std::u16string units = Utf16FromUtf8(bytes);
    for (std::size_t room = 0; room <= units.size() + 1; ++room) {
      std::string wide(2 * room + 2, kUntouched);
      const Converted done =
          DecodeUtf8Into(bytes, reinterpret_cast<unsigned char*>(wide.data()), room);
      std::size_t fit = std::min(room, units.size());
      if (fit > 0 && fit < units.size() && IsLeadSurrogate(units[fit - 1])) --fit;  // never cut
      ASSERT_EQ(done.written, fit);
      ASSERT_EQ(done.read == bytes.size(), room >= units.size());
      ASSERT_EQ(UnitsOfWideBytes(wide.substr(0, 2 * fit)), units.substr(0, fit));
      ASSERT_EQ(wide.substr(2 * fit), std::string(wide.size() - 2 * fit, kUntouched));
    }
    const std::u16string text = RandomUnits(random, 12) + u"\U0001F600";
    const std::string whole = Utf8FromUtf16(text);
    for (std::size_t room = 0; room <= whole.size() + 1; ++room) {
      std::string out(room + 1, kUntouched);
      const Converted done = EncodeUtf8Into(text, out.data(), room);
      ASSERT_EQ(out.substr(0, done.written), whole.substr(0, done.written));
      ASSERT_TRUE(done.written == whole.size() || IsValidUtf8(whole.substr(0, done.written)));
      ASSERT_EQ(done.written == whole.size(), room >= whole.size());
      ASSERT_EQ(out.substr(done.written), std::string(out.size() - done.written, kUntouched));
      // What did not fit is a whole character more than the room left.
      if (done.read < text.size()) {
        std::size_t next = done.read;
        NextCodePoint(text, next);
        ASSERT_GT(done.written + Utf8FromUtf16(text.substr(done.read, next - done.read)).size(),
                  room);
      }
    }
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
