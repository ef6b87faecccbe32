#pragma once

// Canonical composition of a base character and the combining marks after it, pair by pair, on
// tables generated from ICU's normalizer: what the composite check of the code-page services
// needs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "codec/utf16.h"
#include "codec/utf8.h"

namespace quillet::codec {

struct CompositionPair {
  char32_t base;
  char32_t mark;
  char32_t composed;
};

struct CompositionData {
  const CompositionPair* pairs;  // sorted by base, then mark
  std::size_t pair_count;
  const std::uint32_t* bmp_marks;            // [c >> 5] bit (c & 31): whether c is a combining mark
  const char32_t (*supplementary_marks)[2];  // first and last of each run past U+FFFF
  std::size_t supplementary_runs;
  // First and last of the two spans of the plane that hold every mark of a pair.
  char16_t composing_spans[2][2];
};

extern const CompositionData kCompositionData;

bool IsSupplementaryCombiningMark(char32_t c);
// Inline: the composite check asks it of every character of a text.
inline bool IsCombiningMark(char32_t c) {
  if (c < 0x10000) return (kCompositionData.bmp_marks[c >> 5] >> (c & 31) & 1) != 0;
  return IsSupplementaryCombiningMark(c);
}
// The character base and mark compose into, or 0.
char32_t ComposePair(char32_t base, char32_t mark);

// Whether units hold anything ComposePairs could change (a combining mark, a surrogate). Most
// texts have no unit in the spans of the composing marks, which a loop without a branch or a
// look-up finds for many units at once; only a text with some is looked at unit by unit.
// 1 when a unit is in the spans of the composing marks or a surrogate, else 0: in units
// throughout, so that eight of them go in one register.
inline std::uint16_t NearComposing(char16_t u) {
  const auto& spans = kCompositionData.composing_spans;
  const auto in0 = static_cast<char16_t>(u - spans[0][0]) <= spans[0][1] - spans[0][0];
  const auto in1 = static_cast<char16_t>(u - spans[1][0]) <= spans[1][1] - spans[1][0];
  const auto surrogate = static_cast<char16_t>(u - 0xD800) <= 0x7FF;
  return static_cast<std::uint16_t>(in0 | in1 | surrogate);
}
inline bool MayCompose(std::u16string_view units) {
  std::uint16_t near = 0;
  for (const char16_t u : units) near |= NearComposing(u);
  if (near == 0) return false;
  bool may = false;  // without an early exit, so that many units are looked at at once
  for (const char16_t u : units)
    may |= u >= 0x300 && (IsCombiningMark(u) || (u >= 0xD800 && u <= 0xDFFF));
  return may;
}
// Whether UTF-8 bytes may decode to a unit MayCompose looks at: a sequence that begins as a
// character of the composing spans does (its lead, and its second byte where a span lies within
// one lead), or one of four bytes, a surrogate pair. Most text has none, which a loop without a
// branch finds for many bytes at once; the decoding itself need then not look.
inline bool Utf8MayCompose(std::string_view utf8) {
  // Each span's first lead and how many after it, and the second bytes it needs.
  unsigned char lead[2], leads[2], second[2], seconds[2];
  for (std::size_t k = 0; k < 2; ++k) {
    const Utf8Sequence first = Utf8Of(kCompositionData.composing_spans[k][0]);
    const Utf8Sequence last = Utf8Of(kCompositionData.composing_spans[k][1]);
    const bool one_lead = first.bytes[0] == last.bytes[0] && first.size == 3 && last.size == 3;
    lead[k] = first.bytes[0];
    leads[k] = static_cast<unsigned char>(last.bytes[0] - first.bytes[0]);
    second[k] = one_lead ? first.bytes[1] : static_cast<unsigned char>(0x80);
    seconds[k] = static_cast<unsigned char>(one_lead ? last.bytes[1] - first.bytes[1] : 0x3F);
  }
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  unsigned char found = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const unsigned char b = p[i];
    const unsigned char next = p[i + 1];
    // Without && and its branches, so that the compiler tests many bytes at once.
    const bool span0 = (static_cast<unsigned char>(b - lead[0]) <= leads[0]) &
                       (static_cast<unsigned char>(next - second[0]) <= seconds[0]);
    const bool span1 = (static_cast<unsigned char>(b - lead[1]) <= leads[1]) &
                       (static_cast<unsigned char>(next - second[1]) <= seconds[1]);
    const bool four_bytes = static_cast<unsigned char>(b - 0xF0) <= 4;
    found |= static_cast<unsigned char>(span0 | span1 | four_bytes);
  }
  return found != 0;
}

// Joins each base character and the combining marks after it into the precomposed character
// where canonical composition gives one that has(character) accepts. Pairwise only, not full
// normalization, which would also change singletons.
template <typename Accepts>
void ComposePairs(std::u16string& units, Accepts has) {
  if (!MayCompose(units)) return;
  const std::u16string_view read_view = units;
  std::u16string written;
  written.reserve(units.size());
  for (std::size_t read = 0; read < read_view.size();) {
    // The units up to the next mark or surrogate stay as they are, a run at a time: each is a
    // character no mark before it joins.
    std::size_t run = read;
    while (run < read_view.size() &&
           !(NearComposing(read_view[run]) &&
             (IsSurrogate(read_view[run]) || IsCombiningMark(read_view[run])))) {
      ++run;
    }
    written.append(read_view.substr(read, run - read));
    read = run;
    if (read == read_view.size()) break;
    const char32_t c = NextCodePoint(read_view, read);
    if (!written.empty() && IsCombiningMark(c)) {
      // The base is the character written last, joined already where a mark joined it.
      std::size_t base_units = 1;
      char32_t base = written.back();
      if (written.size() >= 2 && IsTrailSurrogate(base) &&
          IsLeadSurrogate(written[written.size() - 2])) {
        base_units = 2;
        std::size_t at = written.size() - 2;
        base = NextCodePoint(written, at);
      }
      const char32_t pair = ComposePair(base, c);
      if (pair != 0 && has(pair)) {
        written.resize(written.size() - base_units);
        AppendUtf16(written, pair);
        continue;
      }
    }
    AppendUtf16(written, c);
  }
  units = std::move(written);
}

}  // namespace quillet::codec
