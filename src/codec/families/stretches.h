#pragma once

// The one loop of each direction, which every charset family runs with its own step: bytes to
// units and units to bytes, in stretches short enough that their loop needs no test of the
// room. Only the families, the decoder and the encoder include this; everything else goes
// through DecoderFor and EncoderFor.
//
// A family's decoding part:
//   kAsciiAsItIs     whether a byte below 80 is the unit of the same number, which the loop then
//                    makes itself, a run of them eight at a time
//   Step(p, n, at, stop, written, capacity, put)
//                    reads the sequence at p[at] (at < n; at < stop, the end of the stretch),
//                    puts its units at written on and moves both on; false, moving neither,
//                    when they do not fit within capacity
//   kSurrogateFree   whether every unit it makes is a character of its own
//   kUnitBytes       the fewest bytes that give a unit, at whose multiples units begin
//   kReplacementSpelling
//                    the bytes of U+FFFD in the charset (none: it has no U+FFFD)
// and, for the charsets Quillet writes, its encoding part:
//   kMostBytes       the most bytes a unit gives
//   Room(left)       how many units surely fit in left bytes, stray bytes included
//   kExactTail       how many units before the end of a stretch go out through PutExact
//   Put(units, k, default_char, out, written)
//                    the character at units[k] into out[written], both moved on; it may store
//                    bytes past the character, which the next kExactTail characters cover
//   PutExact         the same, storing nothing past the character
//   PutIfFits(units, k, default_char, out, written, capacity)
//                    PutExact if the character fits within capacity, else false
//   EncodedLength(units), Has(c)
//                    the bytes units give; whether the charset has the character c

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "codec/converted.h"
#include "codec/utf16.h"
#include "codec/utf8.h"

namespace quillet::codec {

// Where a decoder puts the unit it made at an index: as char16_t, as bytes low byte first, or
// nowhere, when only the count is wanted.
struct UnitSink {
  char16_t* units;
  void operator()(std::size_t at, char16_t unit) const { units[at] = unit; }
};
struct ByteSink {
  unsigned char* wide;
  void operator()(std::size_t at, char16_t unit) const { StoreUnit(wide, at, unit); }
};
struct CountSink {
  void operator()(std::size_t /*at*/, char16_t /*unit*/) const {}
};
// Writes units as UTF-8 at out[*written] on, moving *written on: for the families whose units
// are all characters (no surrogate comes out of their tables).
struct Utf8Sink {
  char* out;
  std::size_t* written;
  void operator()(std::size_t /*at*/, char16_t unit) const {
    const Utf8Sequence sequence = Utf8Of(unit);
    std::memcpy(out + *written, sequence.bytes, sequence.size);
    *written += sequence.size;
  }
};

// Puts the units of a code point at written on, moving it on: a surrogate pair for one past the
// plane, the one step that can make more units than a stretch has room for, so false, putting
// nothing, when there is no room for both.
template <typename Sink>
bool PutCodePoint(char32_t c, std::size_t& written, std::size_t capacity, Sink& put) {
  if (c < 0x10000) {
    put(written++, static_cast<char16_t>(c));
    return true;
  }
  if (written + 2 > capacity) return false;
  put(written++, LeadSurrogateOf(c));
  put(written++, TrailSurrogateOf(c));
  return true;
}

// Whether the eight bytes at p are all ASCII.
inline bool IsAsciiWord(const unsigned char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080u) == 0;
}

// The family by value: the sink's stores through a char pointer could change anything that
// memory holds, and a table's pointers would be read again after each of them.
template <typename Family, typename Sink>
Converted DecodeStretches(const Family family, std::string_view bytes, std::size_t capacity,
                          Sink put) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t at = 0;
  std::size_t written = 0;
  while (at < n && written < capacity) {
    // No byte gives more than one unit, so a stretch of as many bytes as there is room for
    // units cannot overrun, and its loop needs no test of the room (a step that makes two units
    // of one sequence tests for itself).
    const std::size_t stop = at + std::min(n - at, capacity - written);
    while (at < stop) {
      if constexpr (Family::kAsciiAsItIs) {
        if (p[at] < 0x80) {
          if (at + 8 <= stop && IsAsciiWord(p + at)) {
            for (std::size_t k = 0; k < 8; ++k) put(written + k, p[at + k]);
            at += 8;
            written += 8;
          } else {
            put(written++, p[at++]);
          }
          continue;
        }
      }
      if (!family.Step(p, n, at, stop, written, capacity, put)) return {written, at};
    }
  }
  return {written, at};
}

template <typename Family>
Converted EncodeStretches(const Family family, std::u16string_view units, char default_char,
                          char* out, std::size_t capacity) {
  std::size_t written = 0;
  std::size_t k = 0;
  while (k < units.size()) {
    const std::size_t room = Family::Room(capacity - written);
    if (room == 0) {
      if (!family.PutIfFits(units, k, default_char, out, written, capacity)) break;
      continue;
    }
    const std::size_t stop = k + std::min(units.size() - k, room);
    while (k + Family::kExactTail < stop) family.Put(units, k, default_char, out, written);
    while (k < stop) family.PutExact(units, k, default_char, out, written);
  }
  return {written, k};
}

// The whole of units. Where a unit gives at most two bytes, in one pass into room for the most
// they can give, cut to what they gave; where it gives more, into a string of the size counted
// first, which costs less than zeroing three bytes for each unit (callgrind, 1 MiB of mixed
// text: GBK from UTF-8 a quarter fewer instructions in one pass than counted first).
template <typename Family>
std::string EncodeWith(const Family family, std::u16string_view units, char default_char) {
  if constexpr (Family::kMostBytes <= 2) {
    std::string bytes(Family::kMostBytes * units.size(), '\0');
    bytes.resize(EncodeStretches(family, units, default_char, bytes.data(), bytes.size()).written);
    return bytes;
  } else {
    std::string bytes(family.EncodedLength(units), '\0');
    EncodeStretches(family, units, default_char, bytes.data(), bytes.size());
    return bytes;
  }
}

}  // namespace quillet::codec
