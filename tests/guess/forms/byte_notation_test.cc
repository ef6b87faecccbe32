#include "guess/forms/byte_notation.h"

#include "guess/decoder_cases.h"

namespace quillet {
namespace {

DecodedBytes Hexadecimal(std::string_view text) {
  return NotatedBytesDecode(text, ByteRadix::kHexadecimal);
}
DecodedBytes Decimal(std::string_view text) {
  return NotatedBytesDecode(text, ByteRadix::kDecimal);
}
DecodedBytes Binary(std::string_view text) { return NotatedBytesDecode(text, ByteRadix::kBinary); }

TEST(ByteNotationTest, HexadecimalBytesAsToolsPrintThem) {
  ExpectDecodes(Hexadecimal, {
                                 {"e4b8ad", "\xE4\xB8\xAD"},
                                 {"E4 B8 AD", "\xE4\xB8\xAD"},
                                 {"e4:b8", "\xE4\xB8"},
                                 {"e4-b8-ad", "\xE4\xB8\xAD"},
                                 {"0xe4, 0xB8", "\xE4\xB8"},
                                 {"{0xE4, 0xB8, 0xAD};", "\xE4\xB8\xAD"},
                                 {"<Buffer e4 b8 ad>", "\xE4\xB8\xAD"},
                                 {"X'E4B8AD'", "\xE4\xB8\xAD"},
                                 {"0xE4B8AD", "\xE4\xB8\xAD"},
                                 {"\\xe4b8ad", "\xE4\xB8\xAD"},  // PostgreSQL's bytea
                                 {"e4b", std::nullopt},          // a lone digit
                                 {"e4", std::nullopt},           // one byte says nothing
                                 {"cafe babe!", std::nullopt},
                                 {"the e4 b8 ad of it", std::nullopt},  // pieces, not the whole
                             });
}

TEST(ByteNotationTest, HexDumpsWithTheirOffsetsAndAsciiColumns) {
  ExpectDecodes(
      Hexadecimal,
      {
          // xxd
          {"00000000: e4b8 ade6 9687 6162  ......ab",
           "\xE4\xB8\xAD\xE6\x96\x87"
           "ab"},
          // hexdump -C, its last line the length alone
          {"00000000  e4 b8 ad 61 62 63 64 65  66 67 68 69 6a 6b 6c 6d  |...abcdefghijklm|\n"
           "00000010  6e                                                |n|\n"
           "00000011",
           "\xE4\xB8\xAD"
           "abcdefghijklmn"},
          // the column begins with what reads as a group
          {"00000000: 6361 6665 2062  cafe b", "cafe b"},
          // a column that does not show the bytes: no dump
          {"00000000: 6162  xy", std::nullopt},
      });
}

TEST(ByteNotationTest, DecimalBytesSignedOrNot) {
  ExpectDecodes(Decimal, {
                             {"[228, 184, 173]", "\xE4\xB8\xAD"},
                             {"[-28, -72, -83]", "\xE4\xB8\xAD"},  // Java's signed bytes
                             {"[228 184 173]", "\xE4\xB8\xAD"},    // Go's
                             {"72,105", "Hi"},
                             {"[256, 1]", std::nullopt},
                             {"7", std::nullopt},
                         });
}

TEST(ByteNotationTest, BinaryBytes) {
  ExpectDecodes(Binary, {
                            {"01001000 01101001", "Hi"},
                            {"11100100 10111000 10101101", "\xE4\xB8\xAD"},
                            {"0100100 01101001", std::nullopt},  // seven digits
                        });
}

std::vector<std::string> Runs(std::string_view text) {
  std::vector<std::string> found;
  for (const NotatedBytes& run : FindNotatedBytes(text)) {
    found.push_back(std::string(run.radix == ByteRadix::kDecimal ? "dec " : "hex ") +
                    std::to_string(run.begin) + "-" + std::to_string(run.end) + " " +
                    Hex(run.bytes));
  }
  return found;
}

TEST(ByteNotationTest, RunsInsideOtherTextAreFoundWithTheirFraming) {
  EXPECT_EQ(Runs("payload=[228, 184, 173] at 10:42:07 hash e4b8ade69687"),
            (std::vector<std::string>{
                "dec 8-23 E4 B8 AD",
                "hex 27-35 10 42 07",  // a time is no decimal bytes, maybe hexadecimal
                "hex 41-53 E4 B8 AD E6 96 87",
            }));
  // Digits inside a longer hexadecimal run are of that run.
  EXPECT_EQ(Runs("d6 d0 20 50 6f"), (std::vector<std::string>{"hex 0-14 D6 D0 20 50 6F"}));
}

}  // namespace
}  // namespace quillet
