#pragma once

// The one loop of each direction, which every charset family runs with its own step: bytes to
// units and units to bytes, in stretches short enough that their loop needs no test of the
// room. Only the families, the decoder and the encoder include this; everything else goes
// through DecoderFor and EncoderFor.
//
// A family's decoding part:
//   kAsciiAsItIs     whether a byte below 80 is the unit of the same number, and, where the
//                    family writes, a unit below 80 the byte: the loops then make them
//                    themselves, a run of them kAsciiStep at a time (vector_steps.h)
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
//   PutUnit(unit, default_char, out), PutPair(lead, trail, default_char, out)
//                    for a family other charsets are turned into on the way (EncodingSink): a
//                    unit, a surrogate pair, at out, which moves on
//   EncodedLength(units), Has(c)
//                    the bytes units give; whether the charset has the character c

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "codec/converted.h"
#include "codec/families/vector_steps.h"
#include "codec/tuning.h"
#include "codec/utf16.h"
#include "codec/utf8.h"

namespace quillet::codec {

// Where a decoder puts what it made: each sink takes
//   (at, unit)            a unit, the at-th of the decoding
//   Ascii(at, p, count)   the count (at most kAsciiStep) ASCII bytes at p as units from the at-th
//                         on; p has kAsciiStep bytes to read, and there is room for as many units
//   Pair(at, lead, trail) a surrogate pair, the at-th unit and the next
// Units as char16_t, as bytes low byte first, or nowhere, when only the count is wanted.
// Decode's own buffer: the units past count that Ascii stores are written again or cut off.
struct UnitSink {
  char16_t* units;
  void operator()(std::size_t at, char16_t unit) const { units[at] = unit; }
  void Ascii(std::size_t at, const unsigned char* p, std::size_t /*count*/) const {
    WidenAscii(p, reinterpret_cast<unsigned char*>(units + at));
  }
  void Pair(std::size_t at, char16_t lead, char16_t trail) const {
    units[at] = lead;
    units[at + 1] = trail;
  }
};
// The caller's buffer: nothing past the units is touched.
struct ByteSink {
  unsigned char* wide;
  void operator()(std::size_t at, char16_t unit) const { StoreUnit(wide, at, unit); }
  void Ascii(std::size_t at, const unsigned char* p, std::size_t count) const {
    if (count == kAsciiStep) {
      WidenAscii(p, wide + 2 * at);
    } else {
      for (std::size_t k = 0; k < count; ++k) StoreUnit(wide, at + k, p[k]);
    }
  }
  void Pair(std::size_t at, char16_t lead, char16_t trail) const {
    StoreUnit(wide, at, lead);
    StoreUnit(wide, at + 1, trail);
  }
};
// The decoder's own buffer, as bytes: Ascii stores all kAsciiStep units.
struct ScratchByteSink {
  unsigned char* wide;
  void operator()(std::size_t at, char16_t unit) const { StoreUnit(wide, at, unit); }
  void Ascii(std::size_t at, const unsigned char* p, std::size_t /*count*/) const {
    WidenAscii(p, wide + 2 * at);
  }
  void Pair(std::size_t at, char16_t lead, char16_t trail) const {
    StoreUnit(wide, at, lead);
    StoreUnit(wide, at + 1, trail);
  }
};
struct CountSink {
  void operator()(std::size_t /*at*/, char16_t /*unit*/) const {}
  void Ascii(std::size_t /*at*/, const unsigned char* /*p*/, std::size_t /*count*/) const {}
  void Pair(std::size_t /*at*/, char16_t /*lead*/, char16_t /*trail*/) const {}
};
// Writes the units as UTF-8 at out on, moving it on: for the families whose units are all
// characters (no surrogate comes out of their tables). It stores up to three bytes past a
// character and kAsciiStep past an ASCII run, which what follows covers: its buffer needs
// three bytes for each unit and one to spare.
struct Utf8Sink {
  char* out;
  void operator()(std::size_t /*at*/, char16_t unit) {
    const Utf8Word word = Utf8WordOf(unit);
    std::memcpy(out, &word.bytes, sizeof word.bytes);
    out += word.size;
  }
  void Ascii(std::size_t /*at*/, const unsigned char* p, std::size_t count) {
    std::memcpy(out, p, kAsciiStep);
    out += count;
  }
  void Pair(std::size_t /*at*/, char16_t lead, char16_t trail) {
    const Utf8Sequence sequence =
        Utf8Of(0x10000 + ((char32_t{lead} - 0xD800) << 10) + (char32_t{trail} - 0xDC00));
    std::memcpy(out, sequence.bytes, sizeof sequence.bytes);
    out += sequence.size;
  }
};
// Writes the units in another charset at out on, moving it on: each unit through the target
// family's PutUnit, a pair through its PutPair. The target must write ASCII as it is; it may
// store a byte past a character, and the sink kAsciiStep past an ASCII run: its buffer needs
// kMostBytes for each unit and kAsciiStep to spare.
template <typename Target>
struct EncodingSink {
  Target target;
  char default_char;
  char* out;
  void operator()(std::size_t /*at*/, char16_t unit) { target.PutUnit(unit, default_char, out); }
  void Ascii(std::size_t /*at*/, const unsigned char* p, std::size_t count) {
    std::memcpy(out, p, kAsciiStep);
    out += count;
  }
  void Pair(std::size_t /*at*/, char16_t lead, char16_t trail) {
    target.PutPair(lead, trail, default_char, out);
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
  put.Pair(written, LeadSurrogateOf(c), TrailSurrogateOf(c));
  written += 2;
  return true;
}

// A run of ASCII at p[at] (at < stop), kAsciiStep bytes a step while the stretch has them, up
// to the first byte that is not ASCII.
// Always inlined: called, it would take the loop's positions and sink out of registers.
template <typename Sink>
[[gnu::always_inline]] inline void PutAsciiRun(const unsigned char* p, std::size_t& at,
                                               std::size_t stop, std::size_t& written, Sink& put) {
  while (at + kAsciiStep <= stop) {
    const std::size_t ascii = LeadingAscii(p + at);
    put.Ascii(written, p + at, ascii);
    at += ascii;
    written += ascii;
    if (ascii < kAsciiStep) return;
  }
  while (at < stop && p[at] < 0x80) put(written++, p[at++]);
}

// The sink is copied into a local of the loop's own, so that its position stays in a register
// (a store through the char pointers it holds could change anything memory holds), and the
// caller's sink is given the moved one back. The family by value for the same reason: a
// table's pointers would be read again after each store.
template <typename Family, typename Sink>
Converted DecodeStretches(const Family family, std::string_view bytes, std::size_t capacity,
                          Sink&& sink) {
  std::remove_cvref_t<Sink> put = sink;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t at = 0;
  std::size_t written = 0;
  while (at < n && written < capacity) {
    // No byte gives more than one unit, so a stretch of as many bytes as there is room for
    // units cannot overrun, and its loop needs no test of the room (a step that makes two units
    // of one sequence tests for itself).
    const std::size_t stop = at + std::min(n - at, capacity - written);
    bool full = false;
    while (at < stop) {
      if constexpr (Family::kAsciiAsItIs) {
        if (p[at] < 0x80) {
          PutAsciiRun(p, at, stop, written, put);
          continue;
        }
      }
      if (!family.Step(p, n, at, stop, written, capacity, put)) {
        full = true;
        break;
      }
    }
    if (full) break;
  }
  sink = put;
  return {written, at};
}

// A run of ASCII units at units[k] (k < stop), kAsciiStep a step while the stretch has them, up
// to the first unit that is not ASCII; each byte written exactly, covering what a Put before it
// stored past its character. Into a buffer of the encoder's own (kScratch), a step stores all
// kAsciiStep bytes, those past the run to be written again or left unused.
template <bool kScratch>
[[gnu::always_inline]] inline void PutAsciiUnits(const char16_t* units, std::size_t& k,
                                                 std::size_t stop, char* out,
                                                 std::size_t& written) {
  while (k + kAsciiStep <= stop) {
    const std::size_t ascii = LeadingAsciiUnits(units + k);
    if (kScratch || ascii == kAsciiStep) {
      NarrowAscii(units + k, out + written);
    } else {
      for (std::size_t i = 0; i < ascii; ++i) out[written + i] = static_cast<char>(units[k + i]);
    }
    k += ascii;
    written += ascii;
    if (ascii < kAsciiStep) return;
  }
  while (k < stop && units[k] < 0x80) out[written++] = static_cast<char>(units[k++]);
}

template <typename Family, bool kScratch = false>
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
    while (k + Family::kExactTail < stop) {
      if constexpr (Family::kAsciiAsItIs) {
        if (units[k] < 0x80) {
          PutAsciiUnits<kScratch>(units.data(), k, stop, out, written);
          continue;
        }
      }
      family.Put(units, k, default_char, out, written);
    }
    while (k < stop) family.PutExact(units, k, default_char, out, written);
  }
  return {written, k};
}

// The whole of units in one pass, a chunk at a time into a buffer of its own that stays in the
// first-level cache, appended from there: nothing sized first and nothing filled. A chunk ends
// before a lead surrogate, so that no pair is split.
template <typename Family>
std::string EncodeWith(const Family family, std::u16string_view units, char default_char) {
  char buffer[Family::kMostBytes * kUnitsAtOnce + 1];  // Room's one byte to spare
  std::string bytes;
  bytes.reserve(Family::kMostBytes * units.size());  // the most: only what is written is touched
  for (std::size_t k = 0; k < units.size();) {
    std::size_t end = std::min(units.size(), k + kUnitsAtOnce);
    if (end < units.size() && IsLeadSurrogate(units[end - 1])) --end;
    const std::size_t length = end - k;
    const Converted done = EncodeStretches<Family, true>(
        family, units.substr(k, length), default_char, buffer, Family::kMostBytes * length + 1);
    bytes.append(buffer, done.written);
    k += done.read;
  }
  return bytes;
}

}  // namespace quillet::codec
