// What every encoder does alike, whatever its charset: the one loop's count and its buffers of
// any room. What each charset writes is its family's test.

#include "codec/encoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "codec/codec_random.h"
#include "codec/utf16.h"

namespace quillet::codec {
namespace {

constexpr Charset kWritten[] = {Charset::kGbk, Charset::kUtf8, Charset::kBig5,
                                Charset::kWindows1252};

TEST(EncoderTest, OnlyTheCharsetsQuilletWritesHaveOne) {
  for (const Charset charset : kWritten) EXPECT_EQ(EncoderFor(charset)->charset(), charset);
  for (const Charset charset : {Charset::kGb18030, Charset::kUtf16Le, Charset::kUtf16Be}) {
    EXPECT_FALSE(EncoderFor(charset).has_value());
  }
}

TEST(EncoderTest, CountsAreThoseOfTheBytes) {
  std::mt19937 random(23);
  for (const Charset charset : kWritten) {
    const Encoder encoder = *EncoderFor(charset);
    for (int n = 0; n < 3000; ++n) {
      const std::u16string units = RandomUnits(random, 40);
      for (const char default_char : {'?', '\0'}) {
        ASSERT_EQ(encoder.EncodedLength(units), encoder.Encode(units, default_char).size());
      }
    }
  }
}

// Straight into a buffer of every room from none to more than enough: the start of what the
// whole encoding gives, whole characters only, and nothing written past them.
TEST(EncoderTest, IntoABufferGoesAsFarAsTheWholeEncodingWithinItsRoom) {
  std::mt19937 random(24);
  constexpr char kUntouched = '\x55';
  for (const Charset charset : kWritten) {
    const Encoder encoder = *EncoderFor(charset);
    for (int n = 0; n < 400; ++n) {
      const std::u16string units = RandomUnits(random, 16) + u"\U0001F600";
      const std::string whole = encoder.Encode(units);
      for (std::size_t room = 0; room <= whole.size() + 1; ++room) {
        std::string out(room + 1, kUntouched);
        const Converted done = encoder.EncodeInto(units, '?', out.data(), room);
        ASSERT_EQ(done.read == units.size(), room >= whole.size());
        // What was read, whole characters of it, is what was written.
        ASSERT_TRUE(done.read == 0 || done.read == units.size() ||
                    !(IsLeadSurrogate(units[done.read - 1]) && IsTrailSurrogate(units[done.read])));
        ASSERT_EQ(out.substr(0, done.written), encoder.Encode(units.substr(0, done.read)));
        ASSERT_EQ(out.substr(done.written), std::string(out.size() - done.written, kUntouched));
        // What did not fit is a whole character more than the room left.
        if (done.read < units.size()) {
          const std::size_t next = done.read + CharacterUnits(units, done.read);
          ASSERT_GT(done.written + encoder.Encode(units.substr(done.read, next - done.read)).size(),
                    room);
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillet::codec
