/*
 * Turns bytes in the decoder's charset into UTF-16, a count of those units, low-byte-first units
 * in a caller's buffer, UTF-8, or a count of U+FFFD the bytes spell out. Each method hands
 * WithFamily a lambda that gets the charset's family as a value and runs DecodeStretches with a
 * sink that stores, counts or writes the units.
 */
#include "codec/decoder.h"

#include "codec/families/families.h"
#include "codec/families/stretches.h"

namespace quillet::codec {
namespace {

template <typename Family>
std::u16string DecodeWith(const Family family, std::string_view bytes) {
  // No byte gives more than one unit, no two bytes of UTF-16.
  std::u16string units(bytes.size() / Family::kUnitBytes, u'\0');
  // written counts the units the sink got, so the resize drops the rest of the upper-bound
  // allocation.
  units.resize(DecodeStretches(family, bytes, units.size(), UnitSink{units.data()}).written);
  return units;
}

}  // namespace

std::u16string Decoder::Decode(std::string_view bytes) const {
  return WithFamily(charset_, [bytes](const auto family) { return DecodeWith(family, bytes); });
}

std::size_t Decoder::DecodedLength(std::string_view bytes) const {
  return WithFamily(charset_, [bytes](const auto family) {
    // A capacity of bytes.size() never stops the count early, since no byte gives more than one
    // unit.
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
  return WithFamily(charset_, [bytes](const auto family) {
    using Family = decltype(family);
    if constexpr (!Family::kSurrogateFree) {
      return EncodeWith(Utf8{}, DecodeWith(family, bytes), '?');
    } else {
      // A stretch at a time through a buffer of its own, so that nothing is sized twice.
      constexpr std::size_t kUnitsAtOnce = 4096;
      // Three bytes a unit, the most UTF-8 takes for a unit that is not a surrogate, and each pass
      // writes at most kUnitsAtOnce units.
      char buffer[3 * kUnitsAtOnce];
      std::string utf8;
      utf8.reserve(bytes.size() + bytes.size() / 2);  // two bytes of Chinese become three
      for (std::size_t at = 0; at < bytes.size();) {
        std::size_t written = 0;
        at += DecodeStretches(family, bytes.substr(at), kUnitsAtOnce, Utf8Sink{buffer, &written})
                  .read;
        utf8.append(buffer, written);
      }
      return utf8;
    }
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
        // With two-byte units, a match at offset 3 starts inside a unit and is passed over.
        if (at % Family::kUnitBytes != 0) continue;  // not where a unit begins
        ++count;
        // With the loop's at + 1, the next search starts just past this match, so matches never
        // overlap.
        at += spelling.size() - 1;
      }
    }
    return count;
  });
}

}  // namespace quillet::codec
