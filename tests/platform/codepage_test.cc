/*
 * Tests the Windows-style conversions between multibyte code pages and UTF-16LE byte buffers, and
 * the simplified/traditional Chinese mapping, against exact output bytes. Wide, Units and Units16
 * build and view packed UTF-16LE buffers, and ToWide and FromWide go through the string-returning
 * wrappers. MultiByteToWideChar, WideCharToMultiByte and LCMapStringA are called directly where
 * return values, empty input and short output buffers are checked. Hex renders results so that
 * mismatches show byte by byte.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>

#include "codec/utf16.h"
#include "test_support.h"

namespace quillet::codepage {
namespace {

std::string Wide(std::u16string_view units) {
  // Sized at two bytes per unit up front, because PackUnits writes through a raw pointer and
  // cannot grow the string.
  std::string wide(2 * units.size(), '\0');
  codec::PackUnits(units, reinterpret_cast<unsigned char*>(wide.data()));
  return wide;
}

const unsigned char* Units(const std::string& wide) {
  return reinterpret_cast<const unsigned char*>(wide.data());
}

std::string ToWide(std::uint32_t code_page, std::string_view input, int length, char fill = 0) {
  return MultiByteToWideString(code_page, input, length, fill);
}

std::string FromWide(std::uint32_t code_page, std::uint32_t flags, const std::string& wide,
                     int count, const char* default_char = nullptr) {
  return WideToMultiByteString(code_page, flags, wide, count, default_char);
}

// Raw UTF-16LE bytes, for units that u"" literals cannot hold (unpaired surrogates).
template <std::size_t N>
std::string Units16(const char (&bytes)[N]) {
  // N - 1 drops the literal's own terminating zero, while the length-based constructor keeps any
  // zero bytes inside it.
  return std::string(bytes, N - 1);
}

TEST(CodepageTest, DecodesWithAndWithoutTheTerminator) {
  // A length of -1 reads up to the terminator and converts it too, hence the trailing zero unit;
  // with an explicit length of 5 no terminator is added.
  EXPECT_EQ(Hex(ToWide(kCpGbk,
                       "\xD6\xD0\xCE\xC4"
                       "A",
                       -1)),
            "2D 4E 87 65 41 00 00 00");
  // kCpAcp must give exactly what kCpGbk gives for this input.
  EXPECT_EQ(Hex(ToWide(kCpAcp,
                       "\xD6\xD0\xCE\xC4"
                       "A",
                       -1)),
            "2D 4E 87 65 41 00 00 00");
  EXPECT_EQ(Hex(ToWide(kCpGbk,
                       "\xD6\xD0\xCE\xC4"
                       "A",
                       5)),
            "2D 4E 87 65 41 00");
  EXPECT_EQ(Hex(ToWide(kCpGbk, "a\0b", 3)), "61 00 00 00 62 00");  // explicit: zeros too
  EXPECT_EQ(Hex(ToWide(kCpUtf8, "\xE4\xB8\xAD", 3)), "2D 4E");
  EXPECT_EQ(Hex(ToWide(kCpBig5, "\xA4\xA4\xA4\xE5", 4)), "2D 4E 87 65");
}

TEST(CodepageTest, InvalidInputDecodesToReplacementCharacters) {
  EXPECT_EQ(Hex(ToWide(kCpGbk, "\x80\xFF", 2)), "AC 20 F5 F8");  // euro, private use
  // The first byte becomes one U+FFFD and the byte after it is decoded on its own, and a byte left
  // at the end with nothing after it also becomes U+FFFD.
  EXPECT_EQ(Hex(ToWide(kCpGbk,
                       "\x81\x30"
                       "A\xD6",
                       4)),
            "FD FF 30 00 41 00 FD FF");
  EXPECT_EQ(Hex(ToWide(kCpGbk, "\xD6 ", 2)), "FD FF 20 00");  // the space is not swallowed
  // A UTF-8 sequence cut short at the end yields a single replacement unit, not one per byte.
  EXPECT_EQ(Hex(ToWide(kCpUtf8, "\xE4\xB8", 2)), "FD FF");
  // A four-byte sequence decodes to two units, a surrogate pair.
  EXPECT_EQ(Hex(ToWide(kCpUtf8, "\xF0\x9F\x98\x80", 4)), "3D D8 00 DE");
}

TEST(CodepageTest, EmptyInputReturnsZeroAndWritesNothing) {
  unsigned char wide[4] = {0xEE, 0xEE, 0xEE, 0xEE};
  EXPECT_EQ(MultiByteToWideChar(kCpGbk, 0, "", -1, nullptr, 0), 0);
  // Even with room, an empty terminated string returns 0: the terminator alone is not written or
  // counted.
  EXPECT_EQ(MultiByteToWideChar(kCpGbk, 0, "", -1, wide, 2), 0);
  EXPECT_EQ(MultiByteToWideChar(kCpGbk, 0, "abc", 0, wide, 2), 0);
  // A null input with a nonzero length is treated as empty.
  EXPECT_EQ(MultiByteToWideChar(kCpGbk, 0, nullptr, 3, wide, 2), 0);
  char bytes[2] = {'x', 'x'};
  const unsigned char zero_unit[2] = {0, 0};
  // A lone zero unit read with -1 likewise gives 0 and writes nothing.
  EXPECT_EQ(WideCharToMultiByte(kCpGbk, 0, zero_unit, -1, bytes, 2), 0);
  EXPECT_EQ(WideCharToMultiByte(kCpGbk, 0, zero_unit, 0, bytes, 2), 0);
  EXPECT_EQ(LCMapStringA(kLocaleChineseSimplified, kLcmapTraditionalChinese, "", 0, bytes, 2), 0);
  EXPECT_EQ(Hex(std::string_view(reinterpret_cast<char*>(wide), 4)), "EE EE EE EE");
  EXPECT_EQ(std::string(bytes, 2), "xx");
}

TEST(CodepageTest, AShortBufferTakesTheWholeCharactersThatFit) {
  std::string wide(6, '\xEE');
  // The terminated input needs four units but the buffer holds three: the call returns 0, yet the
  // three whole characters that fit are written and only the terminator is left out.
  EXPECT_EQ(MultiByteToWideChar(kCpGbk, 0,
                                "\xD6\xD0\xCE\xC4"
                                "A",
                                -1, reinterpret_cast<unsigned char*>(wide.data()), 3),
            0);
  EXPECT_EQ(Hex(wide), "2D 4E 87 65 41 00");

  std::string pair(2, '\xEE');  // a surrogate pair is never split
  MultiByteToWideChar(kCpUtf8, 0, "\xF0\x9F\x98\x80", 4,
                      reinterpret_cast<unsigned char*>(pair.data()), 1);
  EXPECT_EQ(Hex(pair), "EE EE");

  const std::string units = Wide(u"\u4E2D\u6587A");
  std::string bytes(5, '.');
  // The three units need five GBK bytes; with room for three only the first two-byte character
  // fits, the second would be cut and is not written, the call returns 0, and every byte after the
  // first two stays '.'.
  EXPECT_EQ(WideCharToMultiByte(kCpGbk, 0, Units(units), 3, bytes.data(), 3), 0);
  EXPECT_EQ(Hex(bytes), "D6 D0 2E 2E 2E");
  const std::string utf8_units = Wide(u"a\u4E2D");
  std::string utf8(4, '.');
  // 'a' takes one byte and the Han character three, so with room for three only 'a' is written.
  WideCharToMultiByte(kCpUtf8, 0, Units(utf8_units), 2, utf8.data(), 3);
  EXPECT_EQ(utf8, "a...");

  char mapped[3] = {' ', ' ', ' '};
  // With room for three bytes only the first two-byte character is mapped; the second would not
  // fit whole, so the third byte keeps its space.
  LCMapStringA(kLocaleChineseSimplified, kLcmapTraditionalChinese, "\xB2\xE2\xCA\xD4", 4, mapped,
               3);
  EXPECT_EQ(Hex(std::string_view(mapped, 3)), "9C 79 20");
}

TEST(CodepageTest, EncodesWithTheDefaultCharacter) {
  const std::string gbk_units = Wide(u"\u4E2D\u6587A");
  // With -1 the zero unit appended by Wide(u"\0") is converted as the terminator and appears as a
  // trailing zero byte.
  EXPECT_EQ(Hex(FromWide(kCpGbk, 0, gbk_units + Wide(u"\0"), -1)), "D6 D0 CE C4 41 00");
  EXPECT_EQ(Hex(FromWide(kCpGbk, 0, gbk_units, 3)), "D6 D0 CE C4 41");
  EXPECT_EQ(FromWide(kCpGbk, 0, Wide(u"\u4241"), 1), "?");  // GBK lacks U+4241

  const char zero = '\0';
  EXPECT_EQ(Hex(FromWide(kCpBig5, 0, Wide(u"\u4E2D\u6D4B"), 2, &zero)), "A4 A4 00");
  EXPECT_EQ(Hex(FromWide(kCpBig5, 0, Wide(u"\u4E2D\u6D4B"), 2)), "A4 A4 3F");

  // 'a' followed by a single high surrogate with no low one after it.
  const std::string lone_surrogate = Wide(u"a") + Units16("\x3D\xD8");
  // UTF-8 writes the three bytes of U+FFFD for the unpaired surrogate, where GBK writes '?'.
  EXPECT_EQ(Hex(FromWide(kCpUtf8, 0, lone_surrogate, 2)), "61 EF BF BD");
  EXPECT_EQ(FromWide(kCpGbk, 0, lone_surrogate, 2), "a?");
  EXPECT_EQ(FromWide(kCpGbk, 0, Units16("\x3D\xD8\x00\xDE"), 2), "?");  // an emoji
  EXPECT_EQ(FromWide(kCpGbk, 0, Wide(u"\u200B"), 1), "?");              // ignorable, still replaced
  // A valid pair becomes one four-byte UTF-8 sequence, not two replacements.
  EXPECT_EQ(Hex(FromWide(kCpUtf8, 0, Units16("\x3D\xD8\x00\xDE"), 2)), "F0 9F 98 80");
}

TEST(CodepageTest, CompositeCheckJoinsPairsTheCodePageHas) {
  // With kWcCompositeCheck a base followed by a combining mark is joined into the precomposed
  // character when GBK has it and written as one two-byte character; without the flag each unit
  // converts alone, so the mark becomes '?'.
  EXPECT_EQ(Hex(FromWide(kCpGbk, kWcCompositeCheck, Wide(u"e\u0301"), 2)), "A8 A6");
  EXPECT_EQ(FromWide(kCpGbk, 0, Wide(u"e\u0301"), 2), "e?");
  EXPECT_EQ(FromWide(kCpGbk, kWcCompositeCheck, Wide(u"A\u030A"), 2), "A?");  // GBK lacks Å
  EXPECT_EQ(Hex(FromWide(kCpGbk, kWcCompositeCheck, Wide(u"\uF900"), 1)),
            Hex(FromWide(kCpGbk, 0, Wide(u"\uF900"), 1)));  // singletons stay as they are
  // A combining mark with no base before it is replaced by '?' and does not swallow the character
  // after it.
  EXPECT_EQ(Hex(FromWide(kCpGbk, kWcCompositeCheck, Wide(u"\u0301a"), 2)), "3F 61");
  EXPECT_EQ(Hex(FromWide(kCpGbk, kWcCompositeCheck, Wide(u"\u306F\u309A"), 2)), "A4 D1");  // ぱ
}

TEST(CodepageTest, MapsSimplifiedAndTraditionalChinese) {
  // The output buffer is as long as the input, since each mapping here keeps the byte length.
  const auto map = [](std::uint32_t flags, std::string_view text) {
    const int length = static_cast<int>(text.size());
    std::string out(text.size(), ' ');
    LCMapStringA(kLocaleChineseSimplified, flags, text.data(), length, out.data(), length);
    return out;
  };
  EXPECT_EQ(Hex(map(kLcmapTraditionalChinese, "\xB2\xE2\xCA\xD4")), "9C 79 D4 87");  // 測試
  EXPECT_EQ(Hex(map(kLcmapSimplifiedChinese, "\x9C\x79\xD4\x87")), "B2 E2 CA D4");   // 测试
  EXPECT_EQ(map(kLcmapTraditionalChinese, "abc"), "abc");
  // A null output with zero room returns the length the mapping needs, here 2 bytes.
  EXPECT_EQ(
      LCMapStringA(kLocaleChineseSimplified, kLcmapTraditionalChinese, "\xB2\xE2", 2, nullptr, 0),
      2);
  char untouched[2] = {'x', 'x'};
  // A locale other than kLocaleChineseSimplified, or flags without a script mapping, give 0 and
  // leave the buffer as it was.
  EXPECT_EQ(LCMapStringA(1033, kLcmapTraditionalChinese, "ab", 2, untouched, 2), 0);
  EXPECT_EQ(LCMapStringA(kLocaleChineseSimplified, 0, "ab", 2, untouched, 2), 0);
  EXPECT_EQ(std::string(untouched, 2), "xx");
}

TEST(CodepageTest, UnknownCodePagesConvertNothing) {
  // Code pages outside the supported set give 0 even when only the size is asked for.
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", 3, nullptr, 0), 0);
  const std::string units = Wide(u"a");
  EXPECT_EQ(WideCharToMultiByte(437, 0, Units(units), 1, nullptr, 0), 0);
}

}  // namespace
}  // namespace quillet::codepage
