/*
 * Checks that the UTF-16 decoders join each two bytes low byte first for kUtf16Le and high byte
 * first for kUtf16Be. Pairs and lone surrogates are kept as units, and a trailing odd byte is
 * dropped.
 */
#include "codec/families/utf16.h"

#include <gtest/gtest.h>

#include <string>

#include "codec/decoder.h"
#include "test_support.h"

namespace quillet::codec {
namespace {

TEST(Utf16Test, ReadsEachTwoBytesInTheirOrderAndLeavesAnOddLastByte) {
  struct Case {
    Charset charset;
    std::string_view bytes;
    std::u16string_view units;
  };
  using namespace std::string_view_literals;
  // The sv literals keep embedded zero bytes and units, which a view built from a bare pointer
  // would stop at, e.g. the last expected unit.
  for (const Case& c : {
           Case{Charset::kUtf16Le, "\x2D\x4E\x41\x00"sv, u"中A"},
           Case{Charset::kUtf16Be, "\x4E\x2D\x00\x41"sv, u"中A"},
           Case{Charset::kUtf16Le, "\x2D\x4E\x41"sv, u"中"},  // the odd byte is never read
           Case{Charset::kUtf16Le, "\x3D\xD8\x00\xDE"sv, u"\U0001F600"},
           Case{Charset::kUtf16Be, "\xD8\x3D\xDE\x00"sv, u"\U0001F600"},
           Case{Charset::kUtf16Le, "\x00\xDE\x3D\xD8"sv, u"\xDE00\xD83D"},  // lone, as they are
           Case{Charset::kUtf16Le, "\xFD\xFF\x00\x00"sv, u"\uFFFD\0"sv},
       }) {
    EXPECT_EQ(DecoderFor(c.charset).Decode(c.bytes), c.units) << Hex(c.bytes);
  }
}

}  // namespace
}  // namespace quillet::codec
