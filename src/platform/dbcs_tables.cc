/*
 * Builds, once per double-byte code page, look-up tables read off the ICU converter, so that
 * decoding and encoding take one table look-up per byte or unit. For caches the result of Read.
 * Read pushes every byte pair through the converter to fill single_, lead_, pair_ and together_,
 * then every non-surrogate BMP unit to fill encoded_ and length_, and rejects the tables unless
 * they reproduce the converter's output. Decode, DecodeInto and DecodedLength share one stepping
 * rule, as do Encode, EncodeInto and EncodedLength, so the lengths match what the conversions
 * write.
 */
#include "platform/dbcs_tables.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/utf16.h>

#include <memory>

#include "platform/icu_codec.h"

namespace quillet::codepage::internal {
namespace {

// One slot per lead << 8 | trail index, and one per BMP unit: 256 × 256 = 65536.
constexpr std::size_t kPairs = 1 << 16;
constexpr char kSeparator = '\n';  // a byte no code page here takes as a trail

}  // namespace

// Each code page is built at most once, in a function-local static; a failed Read is cached as
// null too and never retried. Code page 0 shares the tables of 936.
const DbcsTables* DbcsTables::For(std::uint32_t code_page) {
  const auto build = [](std::uint32_t cp) -> const DbcsTables* {
    auto tables = std::unique_ptr<DbcsTables>(new DbcsTables());
    return tables->Read(cp) ? tables.release() : nullptr;
  };
  switch (code_page) {
    case 0:
    case 936: {
      static const DbcsTables* const gbk = build(936);
      return gbk;
    }
    case 950: {
      static const DbcsTables* const big5 = build(950);
      return big5;
    }
    default:
      return nullptr;
  }
}

// Every pair of bytes, each followed by a separator that ends whatever was left open, goes
// through the converter once; its offsets say which bytes each unit was read from. Every unit
// of the plane goes back once the same way.
bool DbcsTables::Read(std::uint32_t code_page) {
  // Every table is reset before filling, so a byte or unit the converter never reports keeps 0, or
  // kUnmappable in encoded_.
  single_.assign(256, 0);
  lead_.assign(256, 0);
  pair_.assign(kPairs, 0);
  together_.assign(kPairs, 0);
  encoded_.assign(kPairs, kUnmappable);

  std::string bytes;
  // Each pair takes three bytes (lead, trail, separator), so a unit's offset divided by 3 gives
  // the pair and the remainder gives the position within it.
  bytes.reserve(3 * kPairs);
  for (std::size_t pair = 0; pair < kPairs; ++pair) {
    bytes += static_cast<char>(pair >> 8);
    bytes += static_cast<char>(pair & 0xFF);
    bytes += kSeparator;
  }
  std::vector<std::int32_t> offsets;
  const std::u16string units = ConverterDecode(code_page, bytes, &offsets);
  // Without one offset per unit, the positions below could not be worked out.
  if (offsets.size() != units.size()) return false;
  std::vector<bool> seen_single(256, false);
  for (std::size_t k = 0; k < units.size(); ++k) {
    const auto offset = static_cast<std::size_t>(offsets[k]);
    const std::size_t pair = offset / 3;
    const std::size_t within = offset % 3;
    // A unit from the lead whose next unit already comes from the separator consumed both bytes.
    // If pair 0x4142 is read as two units, their offsets are 3p and 3p+1, so neither of them
    // counts as read together.
    const bool next_is_separator =
        k + 1 < units.size() && static_cast<std::size_t>(offsets[k + 1]) == 3 * pair + 2;
    if (within == 2) {
      if (units[k] != kSeparator) return false;
    } else if (within == 0 && next_is_separator) {  // the two bytes read together
      pair_[pair] = units[k];
      together_[pair] = 1;
    } else {  // a byte read on its own, the lead or the trail
      const std::size_t byte = within == 0 ? pair >> 8 : pair & 0xFF;
      // The same byte read on its own must always give the same unit, whatever pair it sat in; a
      // conflict means the converter depends on context and the tables cannot copy it.
      if (seen_single[byte] && single_[byte] != units[k]) return false;
      single_[byte] = units[k];
      seen_single[byte] = true;
    }
  }
  for (std::size_t pair = 0; pair < kPairs; ++pair) {
    // A byte counts as a lead only if at least one trail joins it.
    if (together_[pair] != 0) lead_[pair >> 8] = 1;
  }
  for (std::size_t byte = 0; byte < 256; ++byte) {
    // Each byte must be readable on its own or as a lead; otherwise its reading is unknown and the
    // tables are refused.
    if (!seen_single[byte] && !lead_[byte]) return false;
    // A lead byte at the very end: the converter rejects it as one sequence.
    if (lead_[byte] && !seen_single[byte]) single_[byte] = u'\xFFFD';
  }

  // The tables must read every pair as the converter did; else the converter stays.
  if (Decode(bytes) != units) return false;

  std::u16string plane;
  // Surrogates are left out, so from U+E000 on an index into plane is 2048 less than the unit.
  // Hence encoded_ is indexed below by plane[unit], not by the index.
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (!U16_IS_SURROGATE(c)) plane += static_cast<char16_t>(c);
  }
  // Unmappable units are skipped, so they yield no bytes and their encoded_ slot stays
  // kUnmappable; offsets give the plane index behind each byte.
  const std::string encoded = ConverterEncode(code_page, plane, '\0', &offsets, true);
  for (std::size_t k = 0; k < encoded.size();) {
    const auto unit = static_cast<std::size_t>(offsets[k]);
    const auto first = static_cast<unsigned char>(encoded[k]);
    // Two consecutive bytes with the same offset came from one unit and form lead << 8 | trail;
    // otherwise the byte stands alone.
    if (k + 1 < encoded.size() && offsets[k + 1] == offsets[k]) {
      encoded_[plane[unit]] =
          static_cast<std::uint16_t>(first << 8 | static_cast<unsigned char>(encoded[k + 1]));
      k += 2;
    } else {
      encoded_[plane[unit]] = first;
      k += 1;
    }
  }
  length_.assign(kPairs, 0);
  for (std::size_t unit = 0; unit < kPairs; ++unit) {
    if (!U16_IS_SURROGATE(unit)) {
      // One byte for a single-byte code or for kUnmappable, which Encode writes as one default
      // character; two for a pair. Surrogates keep 0, which EncodedLength uses to tell them apart.
      length_[unit] = encoded_[unit] != kUnmappable && encoded_[unit] > 0xFF ? 2 : 1;
    }
  }
  // The last check: the tables must encode the whole plane exactly as the converter does, with '?'
  // as the default.
  return Encode(plane, '?') == ConverterEncode(code_page, plane, '?');
}

std::u16string DbcsTables::Decode(std::string_view bytes) const {
  // At most one unit per byte, so the buffer sized to the input is never outgrown; it is trimmed
  // at the end.
  std::u16string units(bytes.size(), u'\0');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t written = 0;
  for (std::size_t i = 0; i < n;) {
    const unsigned char b = in[i];
    // Two bytes are read together only when the first can lead, a second exists and the converter
    // read that pair together. Otherwise the byte is read alone: a lead followed by a byte it
    // cannot join gives single_[lead], and the second byte starts afresh.
    if (lead_[b] && i + 1 < n) {
      const std::size_t pair = std::size_t{b} << 8 | in[i + 1];
      if (together_[pair]) {
        units[written++] = pair_[pair];
        i += 2;
        continue;
      }
    }
    units[written++] = single_[b];
    ++i;
  }
  units.resize(written);
  return units;
}

std::pair<std::size_t, std::size_t> DbcsTables::DecodeInto(std::string_view bytes,
                                                           unsigned char* wide,
                                                           std::size_t capacity) const {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  std::size_t written = 0;
  // Stops once capacity units are written. A pair always becomes one unit, so the bytes read never
  // end inside a pair.
  for (; i < n && written < capacity; ++written) {
    const unsigned char b = in[i];
    char16_t unit = single_[b];
    std::size_t read = 1;
    if (lead_[b] && i + 1 < n) {
      const std::size_t pair = std::size_t{b} << 8 | in[i + 1];
      if (together_[pair]) {
        unit = pair_[pair];
        read = 2;
      }
    }
    // Low byte first, as the header asks.
    wide[2 * written] = static_cast<unsigned char>(unit & 0xFF);
    wide[2 * written + 1] = static_cast<unsigned char>(unit >> 8);
    i += read;
  }
  return {written, i};
}

std::size_t DbcsTables::DecodedLength(std::string_view bytes) const {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t count = 0;
  for (std::size_t i = 0; i < n; ++count) {
    const unsigned char b = in[i];
    // The same step as Decode, counting units without writing them.
    i += lead_[b] && i + 1 < n && together_[std::size_t{b} << 8 | in[i + 1]] ? 2 : 1;
  }
  return count;
}

std::string DbcsTables::Encode(std::u16string_view units, char default_char,
                               std::vector<std::int32_t>* offsets) const {
  // At most two bytes per unit, so the buffer never grows; offsets get one slot per byte.
  std::string bytes(2 * units.size(), '\0');
  if (offsets != nullptr) offsets->assign(bytes.size(), 0);
  std::size_t written = 0;
  for (std::size_t k = 0; k < units.size(); ++k) {
    // The index of the character's first unit, so the default character for a surrogate pair
    // points at its lead.
    const auto origin = static_cast<std::int32_t>(k);
    const char16_t unit = units[k];
    std::uint16_t code = kUnmappable;
    if (U16_IS_LEAD(unit) && k + 1 < units.size() && U16_IS_TRAIL(units[k + 1])) {
      ++k;  // a supplementary character, which these code pages lack: one default character
    } else if (!U16_IS_SURROGATE(unit)) {
      code = encoded_[unit];
    }
    if (code == kUnmappable) {
      if (offsets != nullptr) (*offsets)[written] = origin;
      bytes[written++] = default_char;
    } else if (code > 0xFF) {
      if (offsets != nullptr) (*offsets)[written] = (*offsets)[written + 1] = origin;
      bytes[written++] = static_cast<char>(code >> 8);
      bytes[written++] = static_cast<char>(code & 0xFF);
    } else {
      if (offsets != nullptr) (*offsets)[written] = origin;
      bytes[written++] = static_cast<char>(code);
    }
  }
  bytes.resize(written);
  if (offsets != nullptr) offsets->resize(written);
  return bytes;
}

std::pair<std::size_t, std::size_t> DbcsTables::EncodeInto(std::u16string_view units,
                                                           char default_char, char* output,
                                                           std::size_t capacity) const {
  std::size_t written = 0;
  std::size_t k = 0;
  for (; k < units.size(); ++k) {
    const char16_t unit = units[k];
    std::uint16_t code = kUnmappable;
    std::size_t read = 1;
    if (!U16_IS_SURROGATE(unit)) {
      code = encoded_[unit];
    } else if (U16_IS_LEAD(unit) && k + 1 < units.size() && U16_IS_TRAIL(units[k + 1])) {
      read = 2;  // a supplementary character, which these code pages lack
    }
    if (code > 0xFF && code != kUnmappable) {
      // Stops before a character whose bytes would pass capacity, so a pair is never split; k then
      // names the first unit not converted.
      if (written + 2 > capacity) break;
      output[written++] = static_cast<char>(code >> 8);
      output[written++] = static_cast<char>(code & 0xFF);
    } else {
      if (written + 1 > capacity) break;
      output[written++] = code == kUnmappable ? default_char : static_cast<char>(code);
    }
    // Skips the trail of a supplementary character, so both of its units count as read.
    k += read - 1;
  }
  return {written, k};
}

std::size_t DbcsTables::EncodedLength(std::u16string_view units) const {
  std::size_t count = 0;
  for (std::size_t k = 0; k < units.size(); ++k) {
    // length_ covers every unit value; 0 marks a surrogate.
    const std::uint8_t length = length_[units[k]];
    if (length != 0) {
      count += length;
    } else {  // a surrogate: with its partner one character, else one of its own; either way
      // one default character
      if (U16_IS_LEAD(units[k]) && k + 1 < units.size() && U16_IS_TRAIL(units[k + 1])) ++k;
      ++count;
    }
  }
  return count;
}

}  // namespace quillet::codepage::internal
