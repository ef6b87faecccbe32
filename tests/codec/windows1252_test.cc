/*
 * Runs the same 256-byte check on the free functions DecodeWindows1252 and EncodeWindows1252. Here
 * a text holding a character the charset lacks gives std::nullopt instead of bytes.
 */
#include "codec/windows1252.h"

#include <gtest/gtest.h>

#include <string>

#include "icu_reference.h"

namespace quillet::codec {
namespace {

TEST(Windows1252Test, EveryByteAsTheConverterReadsItAndBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::u16string units = DecodeWindows1252(all);
  EXPECT_EQ(units, icu_reference::ConverterDecodeNamed("windows-1252", all));
  EXPECT_EQ(EncodeWindows1252(units), all);
  EXPECT_EQ(units[0x80], u'€');
  EXPECT_EQ(units[0x81], u'\u0081');  // undefined: its C1 control, as browsers read it
  // Every character of this text has a byte of its own, so it encodes to six bytes.
  EXPECT_EQ(EncodeWindows1252(u"ä¸­æ–‡"), "\xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_EQ(EncodeWindows1252(u"中"), std::nullopt);
  EXPECT_EQ(EncodeWindows1252(u"\u0080"), std::nullopt);  // € holds 80
}

}  // namespace
}  // namespace quillet::codec
