#pragma once

// Bytes written out as text, whatever the notation: one reader for the token grammar (a byte
// as two hexadecimal digits, with or without "0x"; as a decimal number, signed as Java prints
// it; as eight binary digits; hexadecimal runs and groups), the separators between tokens, and
// the brackets or quotes around them; and hex dumps with their offsets and ASCII columns. What
// a tool prints, a log holds or a database returns reads back to its bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

enum class ByteRadix : std::uint8_t { kHexadecimal, kDecimal, kBinary };

// A run of bytes written out in one radix: [begin, end) of the text, the brackets or quotes
// that enclose the run exactly included.
struct NotatedBytes {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string bytes;
  ByteRadix radix = ByteRadix::kHexadecimal;
};

// Every run of at least two bytes in the text, in order; a run of tokens that reads both as
// hexadecimal and as decimal ("12 34") is given once in each radix.
std::vector<NotatedBytes> FindNotatedBytes(std::string_view text);

// The bytes of a hex dump as xxd, hexdump -C and Wireshark write it: every line an offset (where
// the bytes before it end), the bytes in groups, and maybe a column that shows them as ASCII.
std::optional<std::string> ReadHexDump(std::string_view text);

// Whether a character separates tokens, and whether it opens or closes what frames them.
bool IsNotationSeparator(char c);
bool IsNotationOpener(char c);
bool IsNotationCloser(char c);

}  // namespace quillet
