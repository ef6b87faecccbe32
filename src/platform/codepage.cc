/*
 * Implements code-page conversions in the Windows style on top of the codec: a code-page number
 * picks a Charset, with 0 and 936 both meaning GBK, and that charset's decoder or encoder does the
 * work. The buffer calls keep the header's contract: a capacity of 0 asks for the length, and a
 * conversion that cannot take all its input returns 0. The string calls convert in one pass.
 * MultiByteToMultiByte transcodes directly, and goes through UTF-16 only when a composite check
 * finds pairs that could join. LCMapStringA decodes GBK, maps the script, and encodes GBK again.
 */
#include "platform/codepage.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "codec/composition.h"
#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/script_mapping.h"
#include "codec/utf16.h"

namespace quillet::codepage {
namespace {

using codec::Charset;
using codec::Converted;

// The input bytes a call converts: up to and including the terminator for -1.
std::string_view InputBytes(const char* input, int input_length) {
  // A null input, or a length below -1, reads as empty, which makes the callers return 0.
  if (input == nullptr || input_length < -1) return {};
  if (input_length == -1) {
    if (*input == '\0') return {};  // empty: nothing is converted, not even the terminator
    // For -1 the terminator is included: "ab" gives 3 bytes.
    return std::string_view(input, std::strlen(input) + 1);
  }
  return std::string_view(input, static_cast<std::size_t>(input_length));
}

// The most units a call's count can say.
constexpr std::size_t kMostUnits = static_cast<std::size_t>(std::numeric_limits<int>::max());

// The units a call converts, up to and with the zero unit for -1: read where they lie when
// memory holds them as units already, else unpacked into copy.
std::u16string_view InputUnits(const unsigned char* wide, int unit_count, std::u16string& copy) {
  // Same rules as InputBytes, counted in two-byte units.
  if (wide == nullptr || unit_count < -1) return {};
  std::size_t count = static_cast<std::size_t>(unit_count);
  if (unit_count == -1) {
    // Scans whole units until a zero one: 61 00 62 00 00 00 gives 2 units, then 3 with the
    // terminator.
    count = 0;
    while (wide[2 * count] != 0 || wide[2 * count + 1] != 0) ++count;
    if (count == 0) return {};
    ++count;
  }
  // On a little-endian machine, aligned memory already holds low-byte-first units as char16_t.
  // Otherwise the units are built in copy, and the view returned points into it, so the caller's
  // copy must outlive the view.
  if (std::endian::native == std::endian::little &&
      reinterpret_cast<std::uintptr_t>(wide) % alignof(char16_t) == 0) {
    return std::u16string_view(reinterpret_cast<const char16_t*>(wide), count);
  }
  copy = codec::UnpackUnits(wide, count);
  return copy;
}

}  // namespace

std::optional<Charset> CharsetOfCodePage(std::uint32_t code_page) {
  switch (code_page) {
    case kCpAcp:
    case kCpGbk:
      return Charset::kGbk;
    case kCpBig5:
      return Charset::kBig5;
    case kCpUtf8:
      return Charset::kUtf8;
    default:
      return std::nullopt;
  }
}

std::string MultiByteToWideString(std::uint32_t code_page, std::string_view input, int input_length,
                                  char fill) {
  const int units = MultiByteToWideChar(code_page, 0, input.data(), input_length, nullptr, 0);
  // fill marks whatever the conversion leaves unwritten; a failed query gives 0 units and an empty
  // string.
  std::string wide(2 * static_cast<std::size_t>(units), fill);
  MultiByteToWideChar(code_page, 0, input.data(), input_length,
                      reinterpret_cast<unsigned char*>(wide.data()), units);
  return wide;
}

std::string WideToMultiByteString(std::uint32_t code_page, std::uint32_t flags,
                                  std::string_view wide, int unit_count, const char* default_char,
                                  char fill) {
  const auto* units = reinterpret_cast<const unsigned char*>(wide.data());
  const int length =
      WideCharToMultiByte(code_page, flags, units, unit_count, nullptr, 0, default_char);
  std::string bytes(static_cast<std::size_t>(length), fill);
  WideCharToMultiByte(code_page, flags, units, unit_count, bytes.data(), length, default_char);
  return bytes;
}

int MultiByteToWideChar(std::uint32_t code_page, std::uint32_t /*flags*/, const char* input,
                        int input_length, unsigned char* wide, int wide_capacity) {
  const std::string_view bytes = InputBytes(input, input_length);
  const std::optional<Charset> charset = CharsetOfCodePage(code_page);
  if (!charset || bytes.empty() || wide_capacity < 0) return 0;
  const codec::Decoder decoder = codec::DecoderFor(*charset);
  // The size query needs no buffer and answers even when wide is null.
  if (wide_capacity == 0) return static_cast<int>(decoder.DecodedLength(bytes));
  if (wide == nullptr) return 0;
  const Converted done = decoder.DecodeInto(bytes, wide, static_cast<std::size_t>(wide_capacity));
  // A buffer too short stops at whole characters, so read falls short of the input and the result
  // is 0.
  return done.read == bytes.size() ? static_cast<int>(done.written) : 0;
}

int WideCharToMultiByte(std::uint32_t code_page, std::uint32_t flags, const unsigned char* wide,
                        int unit_count, char* output, int capacity, const char* default_char) {
  const std::optional<Charset> charset = CharsetOfCodePage(code_page);
  if (!charset || capacity < 0) return 0;
  std::u16string copy;
  std::u16string_view units = InputUnits(wide, unit_count, copy);
  if (units.empty()) return 0;
  const codec::Encoder encoder = *codec::EncoderFor(*charset);  // each code page's is written
  if ((flags & kWcCompositeCheck) != 0 && codec::MayCompose(units)) {
    // ComposePairs edits in place, so units that still point at the caller's memory are copied
    // first.
    if (units.data() != copy.data()) copy = units;
    // A pair is joined only when the encoder has the precomposed character.
    codec::ComposePairs(copy, [&encoder](char32_t c) { return encoder.Has(c); });
    units = copy;
  }
  // Only the first byte of default_char is used.
  const char replacement = default_char != nullptr ? *default_char : '?';
  // The size is counted after composition, so it matches what the conversion writes.
  if (capacity == 0) return static_cast<int>(encoder.EncodedLength(units));
  if (output == nullptr) return 0;
  const Converted done =
      encoder.EncodeInto(units, replacement, output, static_cast<std::size_t>(capacity));
  return done.read == units.size() ? static_cast<int>(done.written) : 0;
}

std::string MultiByteToWide(std::uint32_t code_page, std::string_view input) {
  const std::optional<Charset> charset = CharsetOfCodePage(code_page);
  if (!charset) return {};
  return codec::DecoderFor(*charset).DecodeToWide(input);
}

std::string WideToMultiByte(std::uint32_t code_page, std::uint32_t flags, std::string_view wide,
                            std::size_t unit_count, const char* default_char) {
  const std::optional<Charset> charset = CharsetOfCodePage(code_page);
  if (!charset) return {};
  // The count is limited to the whole units wide holds, then to what an int can say: 5 bytes with
  // unit_count 10 give 2 units.
  unit_count = std::min(unit_count, wide.size() / 2);
  std::u16string copy;
  std::u16string_view units =
      InputUnits(reinterpret_cast<const unsigned char*>(wide.data()),
                 static_cast<int>(std::min<std::size_t>(unit_count, kMostUnits)), copy);
  const codec::Encoder encoder = *codec::EncoderFor(*charset);
  if ((flags & kWcCompositeCheck) != 0 && codec::MayCompose(units)) {
    if (units.data() != copy.data()) copy = units;
    codec::ComposePairs(copy, [&encoder](char32_t c) { return encoder.Has(c); });
    units = copy;
  }
  return encoder.Encode(units, default_char != nullptr ? *default_char : '?');
}

MultiByteConverted MultiByteToMultiByte(std::uint32_t from, std::uint32_t to, std::uint32_t flags,
                                        std::string_view input, std::size_t wide_capacity,
                                        const char* default_char) {
  const std::optional<Charset> source = CharsetOfCodePage(from);
  const std::optional<Charset> target = CharsetOfCodePage(to);
  // An unknown code page on either side gives no bytes and zero counts.
  if (!source || !target) return {{}, 0, 0};
  const codec::Decoder decoder = codec::DecoderFor(*source);
  const bool composite_check = (flags & kWcCompositeCheck) != 0;
  // Decodes straight into the target encoder without holding UTF-16 in memory; may_compose is
  // reported when a composite check could join pairs.
  codec::Decoder::Transcoded done = decoder.DecodeTo(*codec::EncoderFor(*target), input,
                                                     default_char != nullptr ? *default_char : '?',
                                                     wide_capacity, composite_check);
  if (composite_check && done.may_compose) {
    // Through UTF-16, where the pairs are joined.
    std::string wide(2 * std::min(wide_capacity, input.size()), '\0');
    const Converted units =
        decoder.DecodeInto(input, reinterpret_cast<unsigned char*>(wide.data()), wide.size() / 2);
    // The counts come from the decode pass, which applies the same wide_capacity limit.
    return {WideToMultiByte(to, flags, wide, units.written, default_char), units.read,
            units.written};
  }
  return {std::move(done.bytes), done.done.read, done.done.written};
}

int LCMapStringA(std::uint32_t locale, std::uint32_t flags, const char* source, int source_length,
                 char* destination, int capacity) {
  // flags must be exactly one of the two mapping values; any other value, or both together,
  // returns 0.
  const bool to_traditional = flags == kLcmapTraditionalChinese;
  if (locale != kLocaleChineseSimplified || capacity < 0 ||
      (!to_traditional && flags != kLcmapSimplifiedChinese)) {
    return 0;
  }
  const std::string_view bytes = InputBytes(source, source_length);
  if (bytes.empty()) return 0;
  const codec::ScriptMapping& mapping =
      to_traditional ? codec::kSimplifiedToTraditional : codec::kTraditionalToSimplified;
  // The whole source is decoded, mapped, and encoded again as GBK, with '?' as the fixed
  // replacement.
  const std::u16string units = mapping.Apply(codec::DecoderFor(Charset::kGbk).Decode(bytes));
  const codec::Encoder gbk = *codec::EncoderFor(Charset::kGbk);
  if (capacity == 0) return static_cast<int>(gbk.EncodedLength(units));
  if (destination == nullptr) return 0;
  const Converted done =
      gbk.EncodeInto(units, '?', destination, static_cast<std::size_t>(capacity));
  // Same rule as the other buffer calls: a short destination returns 0.
  return done.read == units.size() ? static_cast<int>(done.written) : 0;
}

}  // namespace quillet::codepage
