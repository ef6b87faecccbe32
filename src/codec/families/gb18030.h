#pragma once

// GB18030 read into UTF-16 (the report never writes it). Its one- and two-byte sequences are
// GBK's but for a few, so they are read through GBK's table and those few, its differences;
// its four-byte sequences of the Basic Multilingual Plane are runs of code points, and those
// past it one run. All generated from ICU's gb18030 converter.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "codec/families/double_byte.h"
#include "codec/families/stretches.h"
#include "codec/lead_byte.h"
#include "codec/replacement.h"

namespace quillet::codec {

// Where GB18030 reads bytes otherwise than GBK: a byte read on its own (code below 100), or a
// pair read together (lead << 8 | trail). Each is a byte or a pair GBK reads apart, or a pair
// GBK reads as a character of the Private Use Area, which is all Step looks up.
struct Gb18030Difference {
  std::uint16_t code;
  char16_t unit;
};

struct Gb18030Data {
  const Gb18030Difference* differences;  // sorted by code
  std::size_t difference_count;
  const std::uint32_t (*ranges)[2];  // four-byte index and code point where each run begins
  std::size_t range_count;
};

extern const Gb18030Data kGb18030Data;

// The family of stretches.h.
struct Gb18030 {
  DoubleByteTable gbk;
  const Gb18030Data* data;

  static constexpr bool kAsciiAsItIs = true;
  static constexpr bool kSurrogateFree = false;
  static constexpr std::string_view kReplacementSpelling = "\x84\x31\xA4\x37";
  static constexpr std::size_t kUnitBytes = 1;

  static constexpr bool IsDigit(unsigned char b) { return b >= 0x30 && b <= 0x39; }

  template <typename Sink>
  bool Step(const unsigned char* p, std::size_t n, std::size_t& at, std::size_t /*stop*/,
            std::size_t& written, std::size_t capacity, Sink& put) const {
    const unsigned char b = p[at];
    // A lead and a digit begin a sequence of four bytes, the lead and digit again.
    if (IsLeadByte(b) && at + 1 < n && IsDigit(p[at + 1])) {
      if (at + 3 < n && IsLeadByte(p[at + 2]) && IsDigit(p[at + 3])) {
        const std::uint32_t index = (b - 0x81u) * 12600 + (p[at + 1] - 0x30u) * 1260 +
                                    (p[at + 2] - 0x81u) * 10 + (p[at + 3] - 0x30u);
        if (!PutCodePoint(FourByte(index), written, capacity, put)) return false;
        at += 4;
        return true;
      }
      // A four-byte sequence cut by the end is one sequence that does not decode; cut by
      // anything else, its lead alone.
      const bool to_the_end = at + 2 == n || (at + 3 == n && IsLeadByte(p[at + 2]));
      put(written++, static_cast<char16_t>(kReplacementCharacter));
      at += to_the_end ? n - at : 1;
      return true;
    }
    char16_t unit;
    std::size_t read;
    if (const char16_t together = at + 1 < n ? gbk.Together(b, p[at + 1]) : 0; together != 0) {
      unit = together;
      read = 2;
    } else {
      unit = gbk.single[b];
      read = 1;
    }
    if (read == 1 || static_cast<char16_t>(unit - 0xE000) <= 0xF8FF - 0xE000) {
      Differ(p, n, at, unit, read);
    }
    put(written++, unit);
    at += read;
    return true;
  }

  // The code point of a four-byte sequence by its index, or U+FFFD.
  char32_t FourByte(std::uint32_t index) const;
  // GB18030's own reading of the bytes at p[at] where it has one, in place of GBK's.
  void Differ(const unsigned char* p, std::size_t n, std::size_t at, char16_t& unit,
              std::size_t& read) const;
};

}  // namespace quillet::codec
