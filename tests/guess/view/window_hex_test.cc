/*
 * Checks HexDump's layout. Each line has an eight-digit hex offset, up to sixteen bytes in two
 * groups of eight, and a column with printable ASCII and dots for the rest. An optional cap limits
 * how many bytes are dumped.
 */
#include "guess/view/window_hex.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

TEST(WindowHexTest, SixteenBytesALineWithTheirOffsetAndPrintableBytes) {
  EXPECT_EQ(HexDump(""), "");
  EXPECT_EQ(HexDump("\xE4\xB8\xAD\r\nab"),
            "00000000  e4 b8 ad 0d 0a 61 62                              |.....ab|\n");
  const std::string bytes = "0123456789abcdef~\x7F";
  // 0x7F is outside printable ASCII, so it shows as a dot, like CR and LF above.
  EXPECT_EQ(HexDump(bytes),
            "00000000  30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  |0123456789abcdef|\n"
            "00000010  7e 7f                                             |~.|\n");
}

TEST(WindowHexTest, PastTheMostItSaysHowManyBytesThereWere) {
  const std::string bytes(40, 'x');
  // With a cap of 20, the second line holds only bytes 16 to 19 and no line starts at 0x20. A
  // closing line gives the full and shown byte counts.
  const std::string dump = HexDump(bytes, 20);
  EXPECT_NE(dump.find("00000010  78 78 78 78  "), std::string::npos);
  EXPECT_EQ(dump.find("00000020"), std::string::npos);
  EXPECT_TRUE(dump.ends_with("…（共 40 字节，只显示前 20 字节）\n")) << dump;
}

}  // namespace
}  // namespace quillet
