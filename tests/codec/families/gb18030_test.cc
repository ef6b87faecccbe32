// GB18030 as ICU's converter reads it: every sequence of one, two and four bytes, and texts.

#include "codec/families/gb18030.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "codec/codec_random.h"
#include "codec/decoder.h"
#include "icu_reference.h"
#include "test_support.h"

namespace quillet::codec {
namespace {

void ExpectSameAsIcu(std::string_view bytes) {
  ASSERT_EQ(DecoderFor(Charset::kGb18030).Decode(bytes),
            icu_reference::ConverterDecodeNamed("gb18030", bytes))
      << Hex(bytes);
}

TEST(Gb18030Test, EverySequenceReadsAsTheConverterReadsIt) {
  for (int pair = 0; pair < 0x10000; ++pair) {
    ExpectSameAsIcu(std::string{static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)});
  }
  for (int byte = 0; byte < 0x100; ++byte) ExpectSameAsIcu(std::string(1, static_cast<char>(byte)));
  // Every four-byte sequence of the plane, the ones past it, and the first past U+10FFFF.
  for (std::uint32_t index = 0; index < 39420 + 40; ++index) {
    ExpectSameAsIcu(std::string{
        static_cast<char>(0x81 + index / 12600), static_cast<char>(0x30 + index / 1260 % 10),
        static_cast<char>(0x81 + index / 10 % 126), static_cast<char>(0x30 + index % 10)});
  }
  for (const char* sequence : {"\x90\x30\x81\x30", "\xE3\x32\x9A\x35", "\xE3\x32\x9A\x36",
                               "\x95\x32\x82\x36", "\xFE\x39\xFE\x39"}) {
    ExpectSameAsIcu(sequence);
  }
}

TEST(Gb18030Test, TextsAndBrokenSequencesReadAsTheConverterReadsThem) {
  for (const char* text : {"\x81\x30", "\x81\x30\x81", "\x81\x30\x41", "\x81\x30\x81\x41", "a\x81",
                           "\xD6\xD0\x81\x30\x81\x30\xCE\xC4"}) {
    ExpectSameAsIcu(text);
  }
  std::mt19937 random(28);
  std::uniform_int_distribution<int> digit(0x30, 0x39), kind(0, 3);
  for (int n = 0; n < 5000; ++n) {
    std::string bytes = RandomBytes(random, 16);
    for (char& b : bytes) {  // digits where a four-byte sequence wants them
      if (kind(random) == 0) b = static_cast<char>(digit(random));
    }
    ExpectSameAsIcu(bytes);
  }
}

}  // namespace
}  // namespace quillet::codec
