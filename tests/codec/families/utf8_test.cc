// UTF-8 against ICU's converter, and the edges of its fast steps.

#include "codec/families/utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "codec/codec_random.h"
#include "codec/decoder.h"
#include "codec/encoder.h"
#include "icu_reference.h"
#include "test_support.h"

namespace quillet::codec {
namespace {

const Decoder kDecoder = DecoderFor(Charset::kUtf8);

TEST(Utf8FamilyTest, DecodesAsTheConverterWithOneReplacementPerIllFormedPart) {
  std::mt19937 random(25);
  for (int n = 0; n < 20000; ++n) {
    const std::string bytes = RandomBytes(random, 24);
    ASSERT_EQ(kDecoder.Decode(bytes), icu_reference::ConverterDecode(65001, bytes)) << Hex(bytes);
  }
  // The edges of the well-formed ranges, each lead with each kind of byte after it.
  for (int lead = 0x80; lead < 0x100; ++lead) {
    for (int next : {0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0}) {
      for (const std::string tail : {"", "\x80", "\x80\x80", "A"}) {
        const std::string bytes =
            std::string{static_cast<char>(lead), static_cast<char>(next)} + tail;
        ASSERT_EQ(kDecoder.Decode(bytes), icu_reference::ConverterDecode(65001, bytes))
            << Hex(bytes);
      }
    }
  }
  EXPECT_EQ(kDecoder.DecodedLength("\xF0\x9F\x98\x80"), 2u);  // a pair for a supplementary one
  EXPECT_EQ(kDecoder.DecodedLength("\xED\xA0\x80"), 3u);      // an encoded surrogate: three U+FFFD
}

// Two characters of three bytes are read in one step where eight bytes are left: each of the
// two refused where the one-character step refuses it.
TEST(Utf8FamilyTest, TwoCharactersAStepReadAsOneAtATime) {
  struct Case {
    std::string_view bytes;
    std::u16string_view units;
  };
  for (const Case& c : {
           Case{"\xE4\xB8\xAD\xE6\x96\x87"
                "ab",
                u"中文ab"},
           Case{"\xE4\xB8\xAD\xED\xA0\x80"  // an encoded surrogate second
                "ab",
                u"中\uFFFD\uFFFD\uFFFDab"},
           Case{"\xED\xBF\xBF\xE4\xB8\xAD"  // and first
                "ab",
                u"\uFFFD\uFFFD\uFFFD中ab"},
           Case{"\xE4\xB8\xAD\xED\x9F\xBF"  // ED below the surrogates is a character
                "ab",
                u"中\uD7FFab"},
           Case{"\xE4\xB8\xAD\xE0\x9F\xBF"  // an overlong form second
                "ab",
                u"中\uFFFD\uFFFD\uFFFDab"},
           Case{"\xE0\x80\x80\xE4\xB8\xAD"  // and first
                "ab",
                u"\uFFFD\uFFFD\uFFFD中ab"},
       }) {
    EXPECT_EQ(kDecoder.Decode(c.bytes), c.units) << Hex(c.bytes);
    EXPECT_EQ(kDecoder.DecodedLength(c.bytes), c.units.size()) << Hex(c.bytes);
  }
}

TEST(Utf8FamilyTest, EncodesAsTheConverterWithAnUnpairedSurrogateAsTheReplacement) {
  const Encoder encoder = *EncoderFor(Charset::kUtf8);
  std::mt19937 random(26);
  for (int n = 0; n < 20000; ++n) {
    const std::u16string units = RandomUnits(random, 24);
    const std::string bytes = encoder.Encode(units);
    ASSERT_EQ(bytes, icu_reference::ConverterEncode(65001, units, '?'));
    ASSERT_TRUE(IsValidUtf8(bytes));
  }
  EXPECT_EQ(Hex(encoder.Encode(u"\U0010FFFF")), "F4 8F BF BF");  // the last character
  EXPECT_TRUE(encoder.Has(0x10FFFF));
  EXPECT_FALSE(encoder.Has(0xDFFF));
}

}  // namespace
}  // namespace quillet::codec
