#include "codec/families/single_byte.h"

#include <gtest/gtest.h>

#include <string>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "icu_reference.h"

namespace quillet::codec {
namespace {

TEST(SingleByteTest, Windows1252EveryByteAsTheConverterReadsItAndBack) {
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
  EXPECT_EQ(encoder.Encode(u"a中\U0001F600\xD800", '?'), "a???");  // a pair is one character
}

TEST(SingleByteTest, EachCodePageAsItsConverterReadsItAndBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (const auto& [charset, converter] :
       {std::pair{Charset::kIbm437, "ibm-437"}, std::pair{Charset::kWindows1251, "windows-1251"}}) {
    const std::u16string units = DecoderFor(charset).Decode(all);
    std::u16string icu = icu_reference::ConverterDecodeNamed(converter, all);
    // ICU's IBM437 swaps three controls as IBM's own systems do; a PC shows them as ASCII's.
    for (const int control : {0x1A, 0x1C, 0x7F}) {
      icu[static_cast<std::size_t>(control)] = static_cast<char16_t>(control);
    }
    // Its E6 is the micro sign a console shows, where ICU has the Greek mu.
    if (charset == Charset::kIbm437) icu[0xE6] = u'µ';
    EXPECT_EQ(units, icu) << converter;
    EXPECT_EQ(EncoderFor(charset)->Encode(units), all) << converter;
  }
  // UTF-8 shown in the DOS code page, and Cyrillic.
  EXPECT_EQ(EncoderFor(Charset::kIbm437)->Encode(u"Σ╕¡"), "\xE4\xB8\xAD");
  EXPECT_EQ(EncoderFor(Charset::kWindows1251)->Encode(u"Рґ"), "\xD0\xB4");
  EXPECT_FALSE(EncoderFor(Charset::kIbm437)->Has(U'€'));
  EXPECT_EQ(EncoderFor(Charset::kIbm437)->Encode(u"µμ"), "\xE6\xE6");  // either sign goes back
}

}  // namespace
}  // namespace quillet::codec
