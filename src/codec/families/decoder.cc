#include "codec/decoder.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "codec/composition.h"
#include "codec/families/families.h"
#include "codec/families/stretches.h"
#include "codec/tuning.h"

namespace quillet::codec {
namespace {

template <typename Family>
std::u16string DecodeWith(const Family family, std::string_view bytes,
                          std::size_t budget = Decoder::kNoBudget) {
  // No byte gives more than one unit, no two bytes of UTF-16.
  std::u16string units(std::min(bytes.size() / Family::kUnitBytes, budget), u'\0');
  units.resize(DecodeStretches(family, bytes, units.size(), UnitSink{units.data()}).written);
  return units;
}

// Decodes bytes a chunk of units at a time into buffer, through the sink make(buffer) gives,
// and appends what each chunk wrote (up to end(sink, done)) to out: whole characters within
// budget units, as one DecodeStretches into a buffer of budget units would put them.
template <typename Family, typename MakeSink, typename End>
Converted AppendChunks(const Family family, std::string_view bytes, std::size_t budget,
                       char* buffer, MakeSink make, End end, std::string& out) {
  Converted total{0, 0};
  while (total.read < bytes.size() && total.written < budget) {
    auto sink = make(buffer);
    const Converted done = DecodeStretches(family, bytes.substr(total.read),
                                           std::min(kUnitsAtOnce, budget - total.written), sink);
    if (done.read == 0) break;  // a surrogate pair with room for one unit left
    out.append(buffer, static_cast<std::size_t>(end(sink, done) - buffer));
    total.read += done.read;
    total.written += done.written;
  }
  return total;
}

// A sink that also notes whether the composite check would change the units: whether a
// combining mark follows a character it joins into one the target has. The marks are looked
// up only for units near them.
template <typename Inner, typename Target>
struct CompositionWatch {
  Inner inner;
  Target target;
  char32_t previous = 0;  // the character before, 0 at the start
  std::uint16_t composes = 0;
  // The spans of the composing marks held here, where no store through the sinks' char
  // pointers makes them be read again.
  char16_t first0 = kCompositionData.composing_spans[0][0];
  char16_t width0 = kCompositionData.composing_spans[0][1] - first0;
  char16_t first1 = kCompositionData.composing_spans[1][0];
  char16_t width1 = kCompositionData.composing_spans[1][1] - first1;

  bool Near(char16_t u) const {
    return (static_cast<char16_t>(u - first0) <= width0) |
           (static_cast<char16_t>(u - first1) <= width1) |
           (static_cast<char16_t>(u - 0xD800) <= 0x7FF);
  }
  void Note(char32_t c) {
    if (previous != 0 && IsCombiningMark(c)) {
      const char32_t pair = ComposePair(previous, c);
      composes |= static_cast<std::uint16_t>(pair != 0 && target.Has(pair));
    }
  }
  void operator()(std::size_t at, char16_t unit) {
    if (Near(unit)) Note(unit);
    previous = unit;
    inner(at, unit);
  }
  void Ascii(std::size_t at, const unsigned char* p, std::size_t count) {
    if (count > 0) previous = p[count - 1];
    inner.Ascii(at, p, count);
  }
  void Pair(std::size_t at, char16_t lead, char16_t trail) {
    const char32_t c = 0x10000 + ((char32_t{lead} - 0xD800) << 10) + (char32_t{trail} - 0xDC00);
    Note(c);
    previous = c;
    inner.Pair(at, lead, trail);
  }
};

// What Decode gives written by the target family. Straight from bytes to bytes where the
// target writes ASCII as it is and the source's units are whole characters or the target
// knows its pairs: UTF-8 from GBK, BIG5 and Windows-1252, GBK and BIG5 from those and from
// UTF-8. Through UTF-16 otherwise.
template <bool kWatch, typename Source, typename Target>
Decoder::Transcoded TranscodeWith(const Source source, const Target target, std::string_view bytes,
                                  char default_char, std::size_t budget) {
  Decoder::Transcoded result{{}, {0, 0}, false};
  if constexpr (!Writes<Target>) {
    return result;  // no Encoder is made of it
  } else {
    constexpr bool kToUtf8 = std::is_same_v<Target, Utf8> && Source::kSurrogateFree;
    constexpr bool kToDoubleByte = std::is_same_v<Target, DoubleByte>;
    if constexpr (Source::kAsciiAsItIs && (kToUtf8 || kToDoubleByte)) {
      // Room for the most bytes of each unit, and for the bytes the sinks store past.
      char buffer[Target::kMostBytes * kUnitsAtOnce + kAsciiStep];
      // An estimate: two bytes of Chinese become three, the rest keep their length.
      result.bytes.reserve(kToUtf8 ? bytes.size() + bytes.size() / 2 : bytes.size());
      const auto end = [](const auto& sink, Converted) -> const char* {
        if constexpr (kWatch) {
          return sink.inner.out;
        } else {
          return sink.out;
        }
      };
      std::uint16_t near = 0;
      char32_t previous = 0;  // carried from chunk to chunk
      const auto make = [&](char* out) {
        if constexpr (kToUtf8) {
          Utf8Sink sink{out};
          if constexpr (kWatch) {
            return CompositionWatch<Utf8Sink, Target>{sink, target, previous};
          } else {
            return sink;
          }
        } else {
          EncodingSink<Target> sink{target, default_char, out};
          if constexpr (kWatch) {
            return CompositionWatch<EncodingSink<Target>, Target>{sink, target, previous};
          } else {
            return sink;
          }
        }
      };
      if constexpr (kWatch) {
        // The watch's note, and the character a mark at the next chunk's start would join, are
        // read from each chunk's sink as it is appended.
        const auto watched_end = [&](const auto& sink, Converted done) {
          near |= sink.composes;
          previous = sink.previous;
          return end(sink, done);
        };
        result.done = AppendChunks(source, bytes, budget, buffer, make, watched_end, result.bytes);
      } else {
        result.done = AppendChunks(source, bytes, budget, buffer, make, end, result.bytes);
      }
      result.may_compose = near != 0;
    } else {
      const std::u16string units = DecodeWith(source, bytes, budget);
      result.done = {units.size(), 0};
      // How far the decoding read: again, counted only when it stopped short.
      result.done.read = units.size() < budget
                             ? bytes.size()
                             : DecodeStretches(source, bytes, budget, CountSink{}).read;
      result.may_compose = kWatch && MayCompose(units);
      result.bytes = EncodeWith(target, units, default_char);
    }
    return result;
  }
}

}  // namespace

std::u16string Decoder::Decode(std::string_view bytes) const {
  return WithFamily(charset_, [bytes](const auto family) { return DecodeWith(family, bytes); });
}

std::size_t Decoder::DecodedLength(std::string_view bytes) const {
  return WithFamily(charset_, [bytes](const auto family) {
    return DecodeStretches(family, bytes, bytes.size(), CountSink{}).written;
  });
}

Converted Decoder::DecodeInto(std::string_view bytes, unsigned char* wide,
                              std::size_t capacity) const {
  return WithFamily(charset_, [&](const auto family) {
    return DecodeStretches(family, bytes, capacity, ByteSink{wide});
  });
}

std::string Decoder::DecodeToUtf8(std::string_view bytes) const {
  return DecodeTo(*EncoderFor(Charset::kUtf8), bytes, '?').bytes;
}

std::string Decoder::DecodeToWide(std::string_view bytes) const {
  return WithFamily(charset_, [bytes](const auto family) {
    unsigned char buffer[2 * kUnitsAtOnce];
    std::string wide;
    wide.reserve(2 * bytes.size() / decltype(family)::kUnitBytes);
    AppendChunks(
        family, bytes, kNoBudget, reinterpret_cast<char*>(buffer),
        [](char* out) { return ScratchByteSink{reinterpret_cast<unsigned char*>(out)}; },
        [](const ScratchByteSink& sink, Converted done) {
          return reinterpret_cast<const char*>(sink.wide) + 2 * done.written;
        },
        wide);
    return wide;
  });
}

Decoder::Transcoded Decoder::DecodeTo(const Encoder& target, std::string_view bytes,
                                      char default_char, std::size_t unit_budget,
                                      bool check_composition) const {
  // UTF-8 that holds nothing the check looks at needs no watch over its decoding.
  if (check_composition && charset_ == Charset::kUtf8 && !Utf8MayCompose(bytes)) {
    check_composition = false;
  }
  return WithFamily(charset_, [&](const auto source) {
    return WithFamily(target.charset(), [&](const auto written_as) {
      return check_composition
                 ? TranscodeWith<true>(source, written_as, bytes, default_char, unit_budget)
                 : TranscodeWith<false>(source, written_as, bytes, default_char, unit_budget);
    });
  });
}

std::size_t Decoder::SpelledReplacements(std::string_view bytes) const {
  return WithFamily(charset_, [bytes](const auto family) {
    using Family = decltype(family);
    constexpr std::string_view spelling = Family::kReplacementSpelling;
    std::size_t count = 0;
    if constexpr (!spelling.empty()) {
      for (std::size_t at = bytes.find(spelling); at != std::string_view::npos;
           at = bytes.find(spelling, at + 1)) {
        if (at % Family::kUnitBytes != 0) continue;  // not where a unit begins
        ++count;
        at += spelling.size() - 1;
      }
    }
    return count;
  });
}

}  // namespace quillet::codec
