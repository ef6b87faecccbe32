#pragma once

// The charsets Quillet reads bytes in and writes them in. Their conversions are reached through
// DecoderFor and EncoderFor (decoder.h, encoder.h), and nowhere else.

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet::codec {

enum class Charset : std::uint8_t {
  kGbk,  // code page 936, ICU's windows-936-2000: the texts' own
  kUtf8,
  kBig5,     // code page 950, ICU's windows-950-2000
  kGb18030,  // read only: GBK's tables but for their differences, and four-byte sequences
  kUtf16Le,  // an odd last byte is never read
  kUtf16Be,
  kWindows1252,  // what browsers read Latin-1 as
  kIbm437,       // the DOS code page a console shows text in
  kWindows1251,  // Cyrillic
};

// The charset a name stands for, as mail and the web name them ("GB2312", "utf-8", "cp437"),
// in either case; empty for a name of none of these. GB2312's names stand for GBK, which holds
// it; ASCII's and Latin-1's for Windows-1252, as browsers read them.
std::optional<Charset> CharsetNamed(std::string_view name);

}  // namespace quillet::codec
