#pragma once

// The charsets Quillet reads bytes in and writes them in. Their conversions are reached through
// DecoderFor and EncoderFor (decoder.h, encoder.h), and nowhere else.

#include <cstdint>

namespace quillet::codec {

enum class Charset : std::uint8_t {
  kGbk,  // code page 936, ICU's windows-936-2000: the texts' own
  kUtf8,
  kBig5,     // code page 950, ICU's windows-950-2000
  kGb18030,  // read only: GBK's tables but for their differences, and four-byte sequences
  kUtf16Le,  // an odd last byte is never read
  kUtf16Be,
  kWindows1252,  // what browsers read Latin-1 as
};

}  // namespace quillet::codec
