/*
 * Checks the Windows-1252 decoder and encoder from DecoderFor and EncoderFor against the ICU
 * converter on all 256 bytes, round-trips those bytes, and checks how code points outside the
 * charset are handled through Has and a replacement character.
 */
#include "codec/families/windows1252.h"

#include <gtest/gtest.h>

#include <string>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "icu_reference.h"

namespace quillet::codec {
namespace {

TEST(Windows1252Test, EveryByteAsTheConverterReadsItAndBack) {
  const Decoder decoder = DecoderFor(Charset::kWindows1252);
  const Encoder encoder = *EncoderFor(Charset::kWindows1252);
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::u16string units = decoder.Decode(all);
  EXPECT_EQ(units, icu_reference::ConverterDecodeNamed("windows-1252", all));
  EXPECT_EQ(encoder.Encode(units), all);
  EXPECT_EQ(units[0x80], u'€');
  EXPECT_EQ(units[0x81], u'\u0081');  // undefined: its C1 control, as browsers read it
  EXPECT_EQ(encoder.Encode(u"ä¸­æ–‡"), "\xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_FALSE(encoder.Has(U'中'));
  EXPECT_FALSE(encoder.Has(0x80));  // € holds 80
  EXPECT_FALSE(encoder.Has(0x1F600));
  // The surrogate pair for U+1F600 gives one '?', not two, and the lone high surrogate gives
  // another, so three replacements follow the 'a'.
  EXPECT_EQ(encoder.Encode(u"a中\U0001F600\xD800", '?'), "a???");  // a pair is one character
}

}  // namespace
}  // namespace quillet::codec
