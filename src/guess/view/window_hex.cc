/*
 * Renders bytes as a hexdump -C style listing, capped at a byte limit, with a closing note when
 * bytes were left out.
 */
#include "guess/view/window_hex.h"

#include <algorithm>

namespace quillet {
namespace {

constexpr std::size_t kBytesPerLine = 16;
constexpr char kDigits[] = "0123456789abcdef";

void AppendHex(std::string& out, unsigned value, int digits) {
  // The highest nibble is written first: 0xE4 with two digits takes shifts 4 and 0, giving "e4".
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 15];
}

}  // namespace

std::string HexDump(std::string_view bytes, std::size_t most) {
  const std::size_t shown = std::min(bytes.size(), most);
  std::string dump;
  dump.reserve((shown / kBytesPerLine + 2) * 80);
  for (std::size_t line = 0; line < shown; line += kBytesPerLine) {
    AppendHex(dump, static_cast<unsigned>(line), 8);
    dump += ' ';
    std::string ascii;
    for (std::size_t k = 0; k < kBytesPerLine; ++k) {
      // An extra space before bytes 0 and 8 gives the listing its double gaps.
      if (k % 8 == 0) dump += ' ';
      if (line + k < shown) {
        const auto byte = static_cast<unsigned char>(bytes[line + k]);
        AppendHex(dump, byte, 2);
        dump += ' ';
        ascii += byte >= 0x20 && byte <= 0x7E ? static_cast<char>(byte) : '.';
      } else {
        // A short last line is padded so that its ASCII column lines up with the full lines.
        dump += "   ";
      }
    }
    dump += " |" + ascii + "|\n";
  }
  if (shown < bytes.size()) {
    dump += "…（共 " + std::to_string(bytes.size()) + " 字节，只显示前 " + std::to_string(shown) +
            " 字节）\n";
  }
  return dump;
}

}  // namespace quillet
