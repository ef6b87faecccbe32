// What every decoder does alike, whatever its charset: the one loop's count, its UTF-8, its
// buffers of any room and its stretches. What each charset reads is its family's test.

#include "codec/decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "codec/codec_random.h"
#include "codec/encoder.h"
#include "codec/utf16.h"
#include "test_support.h"

namespace quillet::codec {
namespace {

constexpr Charset kCharsets[] = {Charset::kGbk,        Charset::kUtf8,    Charset::kBig5,
                                 Charset::kGb18030,    Charset::kUtf16Le, Charset::kUtf16Be,
                                 Charset::kWindows1252};

std::string Utf8Of(std::u16string_view units) { return EncoderFor(Charset::kUtf8)->Encode(units); }

bool IsUtf16(Charset charset) {
  return charset == Charset::kUtf16Le || charset == Charset::kUtf16Be;
}

// The bytes of a character past the plane (U+1F600 or U+20000), where the charset has one.
std::string Supplementary(Charset charset) {
  switch (charset) {
    case Charset::kUtf8:
      return "\xF0\x9F\x98\x80";
    case Charset::kGb18030:
      return "\x95\x32\x82\x36";
    case Charset::kUtf16Le:
      return "\x3D\xD8\x00\xDE";
    case Charset::kUtf16Be:
      return "\xD8\x3D\xDE\x00";
    default:
      return "";
  }
}

TEST(DecoderTest, CountsAndUtf8AreThoseOfTheUnits) {
  std::mt19937 random(21);
  for (const Charset charset : kCharsets) {
    const Decoder decoder = DecoderFor(charset);
    EXPECT_EQ(decoder.charset(), charset);
    for (int n = 0; n < 3000; ++n) {
      const std::string bytes = RandomBytes(random, 40);
      const std::u16string units = decoder.Decode(bytes);
      ASSERT_EQ(decoder.DecodedLength(bytes), units.size()) << Hex(bytes);
      ASSERT_EQ(decoder.DecodeToUtf8(bytes), Utf8Of(units)) << Hex(bytes);
    }
  }
}

// Straight to UTF-8 a stretch at a time: pairs across the stretches' ends stay pairs.
TEST(DecoderTest, LongTextsDecodeToUtf8AsThroughUtf16) {
  std::mt19937 random(22);
  for (const Charset charset : kCharsets) {
    const Decoder decoder = DecoderFor(charset);
    for (int n = 0; n < 20; ++n) {
      const std::string bytes = RandomBytes(random, 20000);
      ASSERT_EQ(decoder.DecodeToUtf8(bytes), Utf8Of(decoder.Decode(bytes)));
    }
  }
}

// Straight into a buffer of every room from none to more than enough: the start of what the
// whole decoding gives, whole characters only (a surrogate pair never cut), and nothing
// written past it.
TEST(DecoderTest, IntoABufferGoesAsFarAsTheWholeDecodingWithinItsRoom) {
  std::mt19937 random(24);
  constexpr char kUntouched = '\x55';
  for (const Charset charset : kCharsets) {
    const Decoder decoder = DecoderFor(charset);
    for (int n = 0; n < 400; ++n) {
      const std::string bytes = RandomBytes(random, 24) + Supplementary(charset);
      const std::u16string units = decoder.Decode(bytes);
      // Nothing reads the odd last byte of UTF-16.
      const std::size_t readable = IsUtf16(charset) ? bytes.size() / 2 * 2 : bytes.size();
      for (std::size_t room = 0; room <= units.size() + 1; ++room) {
        std::string wide(2 * room + 2, kUntouched);
        const Converted done =
            decoder.DecodeInto(bytes, reinterpret_cast<unsigned char*>(wide.data()), room);
        std::size_t fit = std::min(room, units.size());
        if (fit > 0 && fit < units.size() && IsLeadSurrogate(units[fit - 1]) &&
            IsTrailSurrogate(units[fit])) {
          --fit;
        }
        ASSERT_EQ(done.written, fit) << Hex(bytes) << ", room " << room;
        ASSERT_EQ(done.read >= readable, room >= units.size()) << Hex(bytes) << ", room " << room;
        ASSERT_EQ(UnpackUnits(reinterpret_cast<const unsigned char*>(wide.data()), fit),
                  units.substr(0, fit));
        ASSERT_EQ(wide.substr(2 * fit), std::string(wide.size() - 2 * fit, kUntouched));
      }
    }
  }
}

// The U+FFFD a text holds as such, against those that stand for what could not be read.
TEST(DecoderTest, CountsTheReplacementCharactersTheBytesSpellOut) {
  struct Case {
    Charset charset;
    std::string_view bytes;
    std::size_t spelled;
  };
  for (const Case& c : {
           Case{Charset::kUtf8, "a\xEF\xBF\xBD\xFF\xEF\xBF\xBD", 2},  // FF is no spelling
           Case{Charset::kUtf8, "\xEF\xBF", 0},
           Case{Charset::kGb18030, "\x84\x31\xA4\x37\x84\x31\xA4\x38", 1},
           Case{Charset::kUtf16Le, "\xFD\xFF\x41\xFD\xFF\x00", 1},  // the second is no unit
           Case{Charset::kUtf16Be, "\xFF\xFD", 1},
           Case{Charset::kGbk, "\xEF\xBF\xBD", 0},  // GBK has no U+FFFD
           Case{Charset::kBig5, "\xEF\xBF\xBD", 0},
           Case{Charset::kWindows1252, "\xEF\xBF\xBD", 0},
       }) {
    EXPECT_EQ(DecoderFor(c.charset).SpelledReplacements(c.bytes), c.spelled) << Hex(c.bytes);
  }
}

}  // namespace
}  // namespace quillet::codec
