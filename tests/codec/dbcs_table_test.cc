// The generated code-page tables against ICU's converters themselves, entry by entry, and the
// conversions on them against whole texts through the converters.

#include "codec/dbcs_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "codec/utf16.h"
#include "codec/utf8.h"
#include "codec_random.h"
#include "icu_reference.h"
#include "test_support.h"

namespace quillet::codec {
namespace {

// Pairs the reference converter's code-page number with the table under test; the table is held by
// reference, so it must outlive kCodePages.
struct CodePage {
  std::uint32_t number;
  const DbcsTable& table;
};
const CodePage kCodePages[] = {{936, kGbkTable}, {950, kBig5Table}};

TEST(DbcsTableTest, EveryPairAndEveryByteDecodeAsTheConverterDecodesThem) {
  for (const CodePage& cp : kCodePages) {
    // Covers all 65536 two-byte inputs, high byte of pair first, e.g. pair 0x81A1 gives the bytes
    // 81 A1.
    for (int pair = 0; pair < 0x10000; ++pair) {
      const std::string bytes{static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
      ASSERT_EQ(cp.table.Decode(bytes), icu_reference::ConverterDecode(cp.number, bytes))
          << cp.number << ": " << Hex(bytes);
    }
    // Single bytes also exercise lead bytes that have no trail byte after them.
    for (int byte = 0; byte < 0x100; ++byte) {  // alone, as at the end of a text
      const std::string bytes(1, static_cast<char>(byte));
      ASSERT_EQ(cp.table.Decode(bytes), icu_reference::ConverterDecode(cp.number, bytes))
          << cp.number << ": " << Hex(bytes);
    }
  }
}

TEST(DbcsTableTest, EveryUnitEncodesAsTheConverterEncodesIt) {
  for (const CodePage& cp : kCodePages) {
    for (char32_t c = 0; c < 0x10000; ++c) {
      const std::u16string unit(1, static_cast<char16_t>(c));
      // The converter's output with '?' as the default is the reference for both the bytes and
      // their count.
      const std::string expected = icu_reference::ConverterEncode(cp.number, unit, '?');
      ASSERT_EQ(cp.table.Encode(unit, '?'), expected)
          << cp.number << ": U+" << std::hex << static_cast<unsigned>(c);
      ASSERT_EQ(cp.table.EncodedLength(unit), expected.size());
      // The code says whether the code page has the character at all (no default character).
      const bool has = !icu_reference::ConverterEncode(cp.number, unit, '?', nullptr, true).empty();
      ASSERT_EQ(cp.table.Code(static_cast<char16_t>(c)) != DbcsTable::kUnmappable, has)
          << cp.number << ": U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

TEST(DbcsTableTest, TextsConvertAsTheConverterConvertsThem) {
  // A fixed seed keeps the random texts the same on every run, so a failure repeats.
  std::mt19937 random(21);
  for (const CodePage& cp : kCodePages) {
    for (int n = 0; n < 3000; ++n) {
      const std::string bytes = RandomBytes(random, 40);
      const std::u16string units = cp.table.Decode(bytes);
      ASSERT_EQ(units, icu_reference::ConverterDecode(cp.number, bytes))
          << cp.number << ": " << Hex(bytes);
      // DecodedLength must count exactly the units that Decode produced.
      ASSERT_EQ(cp.table.DecodedLength(bytes), units.size());
      // DecodeToUtf8 is held to Decode followed by Utf8FromUtf16.
      ASSERT_EQ(cp.table.DecodeToUtf8(bytes), Utf8FromUtf16(units));
      // A fresh random text is drawn and encoded for each default character, '?' and '\0', with
      // EncodedLength checked against each result.
      for (const char default_char : {'?', '\0'}) {
        const std::u16string text = RandomUnits(random, 40);
        const std::string encoded = cp.table.Encode(text, default_char);
        ASSERT_EQ(encoded, icu_reference::ConverterEncode(cp.number, text, default_char))
            << cp.number;
        ASSERT_EQ(cp.table.EncodedLength(text), encoded.size());
      }
    }
  }
}

// Straight to UTF-8 a stretch at a time: pairs across the stretches' ends stay pairs.
TEST(DbcsTableTest, LongTextsDecodeToUtf8AsThroughUtf16) {
  std::mt19937 random(22);
  for (const CodePage& cp : kCodePages) {
    for (int n = 0; n < 20; ++n) {
      // Inputs up to 20000 bytes long must give the same UTF-8 as converting the whole Decode
      // output at once.
      const std::string bytes = RandomBytes(random, 20000);
      ASSERT_EQ(cp.table.DecodeToUtf8(bytes), Utf8FromUtf16(cp.table.Decode(bytes))) << cp.number;
    }
  }
}

// Straight into a buffer of every room from none to more than enough: the start of what the
// whole conversion gives, whole characters only, and nothing written past it.
TEST(DbcsTableTest, IntoABufferGoesAsFarAsTheWholeConversionWithinItsRoom) {
  std::mt19937 random(24);
  // Every buffer byte starts as kUntouched, so any write past done.written shows as a changed
  // byte.
  constexpr char kUntouched = '\x55';
  for (const CodePage& cp : kCodePages) {
    for (int n = 0; n < 400; ++n) {
      const std::string bytes = RandomBytes(random, 24);
      const std::u16string units = cp.table.Decode(bytes);
      // Room counts UTF-16 units, from none to one more than the whole decoding needs.
      for (std::size_t room = 0; room <= units.size() + 1; ++room) {
        // Each unit takes two bytes, and two spare bytes past the room catch an overrun.
        std::string wide(2 * room + 2, kUntouched);
        const Converted done =
            cp.table.DecodeInto(bytes, reinterpret_cast<unsigned char*>(wide.data()), room);
        // Units are written one by one up to the room, e.g. room 3 for a 5-unit decoding writes 3
        // units.
        ASSERT_EQ(done.written, std::min(room, units.size()));
        // The bytes are read to their end only when the room holds every unit.
        ASSERT_EQ(done.read == bytes.size(), room >= units.size());
        // The written bytes, read back as units, must be the first done.written units of the whole
        // decoding.
        ASSERT_EQ(UnitsOfWideBytes(wide.substr(0, 2 * done.written)),
                  units.substr(0, done.written));
        ASSERT_EQ(wide.substr(2 * done.written),
                  std::string(wide.size() - 2 * done.written, kUntouched));
      }
    }
    for (int n = 0; n < 400; ++n) {
      const std::u16string units = RandomUnits(random, 16);
      std::vector<std::int32_t> offsets;
      // The offsets give, for each output byte, the index of the input unit it came from.
      const std::string whole =
          icu_reference::ConverterEncode(cp.number, units, '?', &offsets, false);
      for (std::size_t room = 0; room <= whole.size() + 1; ++room) {
        // Room counts bytes here; one spare byte past it catches an overrun.
        std::string out(room + 1, kUntouched);
        const Converted done = cp.table.EncodeInto(units, '?', out.data(), room);
        // Fit is how many bytes of the whole encoding the room holds without cutting a character.
        // It starts at the room capped at the total, then backs off while the byte at fit came
        // from the same unit as the byte before it. E.g. three bytes from units 0, 1 and 1 with
        // room 2: offsets[2] equals offsets[1], so fit drops to 1.
        std::size_t fit = std::min(room, whole.size());
        while (fit < whole.size() && fit > 0 && offsets[fit] == offsets[fit - 1]) --fit;
        // Every unit is read only when the room holds the whole encoding.
        ASSERT_EQ(done.read == units.size(), room >= whole.size()) << cp.number;
        ASSERT_EQ(out.substr(0, done.written), whole.substr(0, fit)) << cp.number << " " << room;
        // Nothing after the written bytes may change.
        ASSERT_EQ(out.substr(done.written), std::string(out.size() - done.written, kUntouched));
      }
    }
  }
}

}  // namespace
}  // namespace quillet::codec
