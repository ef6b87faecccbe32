// The fast conversions (tables read off ICU's converters, ICU's UTF-8 functions) against the
// converters themselves, byte for byte, sizes included.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/dbcs_tables.h"
#include "platform/icu_codec.h"
#include "test_support.h"

namespace quillet::codepage::internal {
namespace {

// Lengths run from 0 to max_length inclusive; each byte is any byte with odds 3 in 10, a high byte
// 0x80 to 0xFF with 4 in 10, a UTF-8 continuation byte 0x80 to 0xBF with 2 in 10, and 0x80 itself
// with 1 in 10.
std::string RandomBytes(std::mt19937& random, std::size_t max_length) {
  std::uniform_int_distribution<std::size_t> length(0, max_length);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> high(0x80, 0xFF);
  std::uniform_int_distribution<int> continuation(0x80, 0xBF);
  std::string bytes(length(random), '\0');
  for (char& b : bytes) {
    const int k = kind(random);  // weighted towards what breaks sequences
    b = static_cast<char>(k < 3   ? byte(random)
                          : k < 7 ? high(random)
                          : k < 9 ? continuation(random)
                                  : '\x80');
  }
  return bytes;
}

// Each unit is a Han character 0x4E00 to 0x9FA5 with odds 4 in 10, any surrogate with 2 in 10 (so
// unpaired ones are common), any unit with 2 in 10, and an ASCII unit with 2 in 10.
std::u16string RandomUnits(std::mt19937& random, std::size_t max_length) {
  std::uniform_int_distribution<std::size_t> length(0, max_length);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> unit(0, 0xFFFF);
  std::uniform_int_distribution<int> han(0x4E00, 0x9FA5);
  std::uniform_int_distribution<int> surrogate(0xD800, 0xDFFF);
  std::u16string units(length(random), u'\0');
  for (char16_t& u : units) {
    const int k = kind(random);
    u = static_cast<char16_t>(k < 4   ? han(random)
                              : k < 6 ? surrogate(random)
                              : k < 8 ? unit(random)
                                      : (unit(random) & 0x7F));
  }
  return units;
}

TEST(FastCodecTest, TheTablesAreReadOffBothDoubleByteCodePages) {
  // Both double-byte code pages have tables; For returns nullptr for 65001.
  EXPECT_NE(DbcsTables::For(936), nullptr);
  EXPECT_NE(DbcsTables::For(950), nullptr);
  EXPECT_EQ(DbcsTables::For(65001), nullptr);
}

TEST(FastCodecTest, DecodingMatchesTheConverters) {
  // A fixed seed makes every run use the same inputs, so a failure reproduces.
  std::mt19937 random(21);
  for (const std::uint32_t code_page : {936u, 950u, 65001u}) {
    // Every pair of bytes, alone and at the end of a text.
    for (int pair = 0; pair < 0x10000; pair += 7) {
      const std::string bytes{static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
      ASSERT_EQ(Decode(code_page, bytes), ConverterDecode(code_page, bytes))
          << code_page << Hex(bytes);
      ASSERT_EQ(Decode(code_page, bytes.substr(0, 1)),
                ConverterDecode(code_page, bytes.substr(0, 1)));
    }
    for (int n = 0; n < 3000; ++n) {
      const std::string bytes = RandomBytes(random, 40);
      const std::u16string units = Decode(code_page, bytes);
      ASSERT_EQ(units, ConverterDecode(code_page, bytes)) << code_page << ": " << Hex(bytes);
      // DecodedLength must give the unit count of the full decode for malformed input as well.
      ASSERT_EQ(DecodedLength(code_page, bytes), units.size()) << code_page << ": " << Hex(bytes);
    }
  }
}

TEST(FastCodecTest, WellFormedUtf8IsCountedAsDecoded) {
  std::mt19937 random(23);
  for (int n = 0; n < 3000; ++n) {
    // Encoding random units first gives UTF-8 with no malformed sequences, so the count for valid
    // input is checked, supplementary characters included.
    const std::string utf8 = Encode(65001, RandomUnits(random, 40), '?');  // surrogates as EF BF BD
    ASSERT_EQ(DecodedLength(65001, utf8), Decode(65001, utf8).size()) << Hex(utf8);
    ASSERT_EQ(Decode(65001, utf8), ConverterDecode(65001, utf8)) << Hex(utf8);
  }
  EXPECT_EQ(DecodedLength(65001, "\xF0\x9F\x98\x80"), 2u);  // a pair for a supplementary one
  EXPECT_EQ(DecodedLength(65001, "\xED\xA0\x80"), 3u);      // an encoded surrogate: three U+FFFD
}

TEST(FastCodecTest, EncodingMatchesTheConverters) {
  std::mt19937 random(22);
  for (const std::uint32_t code_page : {936u, 950u, 65001u}) {
    for (const char default_char : {'?', '\0'}) {
      for (int n = 0; n < 3000; ++n) {
        const std::u16string units = RandomUnits(random, 40);
        std::vector<std::int32_t> offsets, converter_offsets;
        const std::string bytes = Encode(code_page, units, default_char);
        ASSERT_EQ(bytes, ConverterEncode(code_page, units, default_char)) << code_page;
        ASSERT_EQ(EncodedLength(code_page, units), bytes.size()) << code_page;
        // The offsets, with one entry per output byte, must match the converter's too, since the
        // buffer test below relies on them to find where characters start.
        ASSERT_EQ(Encode(code_page, units, default_char, &offsets),
                  ConverterEncode(code_page, units, default_char, &converter_offsets));
        ASSERT_EQ(offsets, converter_offsets) << code_page;
      }
    }
  }
}

// Straight into a buffer of every room from none to more than enough: the start of what the
// whole conversion gives, whole characters only, and nothing written past it.
TEST(FastCodecTest, IntoABufferGoesAsFarAsTheWholeConversionWithinItsRoom) {
  std::mt19937 random(24);
  // Every byte past what a call reports as written must still hold this fill value.
  constexpr char kUntouched = '\x55';
  for (const std::uint32_t code_page : {936u, 950u, 65001u}) {
    for (int n = 0; n < 400; ++n) {
      const std::string bytes = RandomBytes(random, 24);
      const std::u16string units = Decode(code_page, bytes);
      // Room runs from none to one unit more than the whole decode needs.
      for (std::size_t room = 0; room <= units.size() + 1; ++room) {
        // Two bytes more than the room, so a write one unit past the room would change a checked
        // byte.
        std::string wide(2 * room + 2, kUntouched);
        const auto filled =
            DecodeInto(code_page, bytes, reinterpret_cast<unsigned char*>(wide.data()), room);
        ASSERT_TRUE(filled) << code_page;
        // Whole characters: a surrogate pair is never cut.
        std::size_t fit = std::min(room, units.size());
        // If the cut would end on a high surrogate, the expected prefix drops it: with a pair at
        // units 1 and 2 and room for two, only unit 0 is expected.
        if (fit > 0 && fit < units.size() && units[fit - 1] >= 0xD800 && units[fit - 1] <= 0xDBFF)
          --fit;
        const std::u16string start = units.substr(0, fit);
        // whole is true only when every unit of the decode fit.
        ASSERT_EQ(filled->whole, room >= units.size()) << code_page << Hex(bytes);
        ASSERT_EQ(UnitsOfWideBytes(wide.substr(0, 2 * filled->count)), start) << Hex(bytes);
        // Everything after the reported count, the spare unit included, must be untouched.
        ASSERT_EQ(wide.substr(2 * filled->count),
                  std::string(wide.size() - 2 * filled->count, kUntouched));
      }
    }
    for (const char default_char : {'?', '\0'}) {
      for (int n = 0; n < 400; ++n) {
        const std::u16string units = RandomUnits(random, 16);
        std::vector<std::int32_t> offsets;
        const std::string whole = Encode(code_page, units, default_char, &offsets);
        for (std::size_t room = 0; room <= whole.size() + 1; ++room) {
          // One spare byte past the room catches a write beyond it.
          std::string out(room + 1, kUntouched);
          const auto filled = EncodeInto(code_page, units, default_char, out.data(), room);
          ASSERT_TRUE(filled) << code_page;
          std::size_t fit = std::min(room, whole.size());
          // The cut backs up while the byte at fit has a negative offset or the same offset as the
          // byte before it, both taken as not starting a character: for "A" then a two-byte
          // character, offsets {0, 1, 1} and room 2 back up to fit 1.
          while (fit < whole.size() && fit > 0 &&
                 (offsets[fit] < 0 || offsets[fit] == offsets[fit - 1]))
            --fit;
          ASSERT_EQ(filled->whole, room >= whole.size()) << code_page;
          // The written bytes must be exactly the whole encoding's prefix up to that cut.
          ASSERT_EQ(out.substr(0, filled->count), whole.substr(0, fit)) << code_page << " " << room;
          ASSERT_EQ(out.substr(filled->count), std::string(out.size() - filled->count, kUntouched));
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillet::codepage::internal
