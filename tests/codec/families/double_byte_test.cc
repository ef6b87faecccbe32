// The generated code-page tables against ICU's converters themselves, entry by entry, and the
// conversions on them against whole texts through the converters.

#include "codec/families/double_byte.h"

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

// Links the reference converter's code-page number to the Charset whose decoder and encoder are
// under test.
struct CodePage {
  std::uint32_t number;
  Charset charset;
};
const CodePage kCodePages[] = {{936, Charset::kGbk}, {950, Charset::kBig5}};

TEST(DoubleByteTest, EveryPairAndEveryByteDecodeAsTheConverterDecodesThem) {
  for (const CodePage& cp : kCodePages) {
    const Decoder decoder = DecoderFor(cp.charset);
    // All 65536 two-byte inputs go through the decoder from DecoderFor, high byte first.
    for (int pair = 0; pair < 0x10000; ++pair) {
      const std::string bytes{static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
      ASSERT_EQ(decoder.Decode(bytes), icu_reference::ConverterDecode(cp.number, bytes))
          << cp.number << ": " << Hex(bytes);
    }
    // Single bytes also cover lead bytes with no trail byte after them.
    for (int byte = 0; byte < 0x100; ++byte) {  // alone, as at the end of a text
      const std::string bytes(1, static_cast<char>(byte));
      ASSERT_EQ(decoder.Decode(bytes), icu_reference::ConverterDecode(cp.number, bytes))
          << cp.number << ": " << Hex(bytes);
    }
  }
}

TEST(DoubleByteTest, EveryUnitEncodesAsTheConverterEncodesIt) {
  for (const CodePage& cp : kCodePages) {
    // EncoderFor returns an optional that is dereferenced unchecked, so each charset listed must
    // have an encoder.
    const Encoder encoder = *EncoderFor(cp.charset);
    for (char32_t c = 0; c < 0x10000; ++c) {
      const std::u16string unit(1, static_cast<char16_t>(c));
      // The converter's bytes with '?' as the default are the reference for both Encode and
      // EncodedLength.
      const std::string expected = icu_reference::ConverterEncode(cp.number, unit, '?');
      ASSERT_EQ(encoder.Encode(unit, '?'), expected)
          << cp.number << ": U+" << std::hex << static_cast<unsigned>(c);
      ASSERT_EQ(encoder.EncodedLength(unit), expected.size());
      // Has says whether the code page has the character at all (no default character).
      const bool has = !icu_reference::ConverterEncode(cp.number, unit, '?', nullptr, true).empty();
      ASSERT_EQ(encoder.Has(c), has) << cp.number << ": U+" << std::hex << static_cast<unsigned>(c);
    }
    // Only units below 0x10000 are compared above, so one code point beyond them is checked on its
    // own.
    EXPECT_FALSE(encoder.Has(0x20000));  // nothing past the plane
  }
}

TEST(DoubleByteTest, TextsConvertAsTheConverterConvertsThem) {
  // The fixed seed repeats the same inputs each run; every iteration decodes one random byte
  // string and encodes two random texts.
  std::mt19937 random(21);
  for (const CodePage& cp : kCodePages) {
    const Decoder decoder = DecoderFor(cp.charset);
    const Encoder encoder = *EncoderFor(cp.charset);
    for (int n = 0; n < 3000; ++n) {
      const std::string bytes = RandomBytes(random, 40);
      ASSERT_EQ(decoder.Decode(bytes), icu_reference::ConverterDecode(cp.number, bytes))
          << cp.number << ": " << Hex(bytes);
      // A fresh text is drawn for each default character, so '?' and '\0' are checked on different
      // texts.
      for (const char default_char : {'?', '\0'}) {
        const std::u16string text = RandomUnits(random, 40);
        ASSERT_EQ(encoder.Encode(text, default_char),
                  icu_reference::ConverterEncode(cp.number, text, default_char))
            << cp.number;
      }
    }
  }
}

}  // namespace
}  // namespace quillet::codec
