#include "platform/codepage.h"

#include <unicode/utf16.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/icu_codec.h"

namespace quillet::codepage {
namespace {

using internal::Decode;
using internal::Encode;

// The input bytes a call converts: up to and including the terminator for -1.
std::string_view InputBytes(const char* input, int input_length) {
  if (input == nullptr || input_length < -1) return {};
  if (input_length == -1) {
    if (*input == '\0') return {};  // empty: nothing is converted, not even the terminator
    return std::string_view(input, std::strlen(input) + 1);
  }
  return std::string_view(input, static_cast<std::size_t>(input_length));
}

// Units low byte first into bytes; as they are held in memory on a little-endian machine.
void PackUnits(std::u16string_view units, unsigned char* wide) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(wide, units.data(), 2 * units.size());
  } else {
    for (std::size_t i = 0; i < units.size(); ++i) {
      wide[2 * i] = static_cast<unsigned char>(units[i] & 0xFF);
      wide[2 * i + 1] = static_cast<unsigned char>(units[i] >> 8);
    }
  }
}

std::u16string UnpackUnits(const unsigned char* wide, std::size_t count) {
  std::u16string units(count, u'\0');
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(units.data(), wide, 2 * count);
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      units[i] = static_cast<char16_t>(wide[2 * i] | (wide[2 * i + 1] << 8));
    }
  }
  return units;
}

// The units a call converts, up to and with the zero unit for -1: read where they lie when
// memory holds them as units already, else unpacked into copy.
std::u16string_view InputUnits(const unsigned char* wide, int unit_count, std::u16string& copy) {
  if (wide == nullptr || unit_count < -1) return {};
  std::size_t count = static_cast<std::size_t>(unit_count);
  if (unit_count == -1) {
    count = 0;
    while (wide[2 * count] != 0 || wide[2 * count + 1] != 0) ++count;
    if (count == 0) return {};
    ++count;
  }
  if (std::endian::native == std::endian::little &&
      reinterpret_cast<std::uintptr_t>(wide) % alignof(char16_t) == 0) {
    return std::u16string_view(reinterpret_cast<const char16_t*>(wide), count);
  }
  copy = UnpackUnits(wide, count);
  return copy;
}

// The longest prefix of whole characters within capacity bytes; offsets maps each output
// byte to the unit that produced it (-1: the same character as the byte before).
std::size_t WholeCharacterBytes(const std::vector<std::int32_t>& offsets, std::size_t capacity) {
  std::size_t fit = capacity;
  while (fit > 0 && (offsets[fit] < 0 || offsets[fit] == offsets[fit - 1])) --fit;
  return fit;
}

// Writes bytes into output within capacity, whole characters only. Returns the byte count
// written, or 0 when not all of them fitted, as the services report a short buffer.
int WriteBytes(std::uint32_t code_page, std::u16string_view units, char default_char,
               std::string bytes, char* output, int capacity) {
  const auto room = static_cast<std::size_t>(capacity);
  if (bytes.size() <= room) {
    std::memcpy(output, bytes.data(), bytes.size());
    return static_cast<int>(bytes.size());
  }
  std::vector<std::int32_t> offsets;
  bytes = Encode(code_page, units, default_char, &offsets);
  std::memcpy(output, bytes.data(), WholeCharacterBytes(offsets, room));
  return 0;
}

}  // namespace

std::string WideBytes(std::u16string_view units) {
  std::string wide(2 * units.size(), '\0');
  PackUnits(units, reinterpret_cast<unsigned char*>(wide.data()));
  return wide;
}

std::u16string UnitsOfWideBytes(std::string_view wide) {
  return UnpackUnits(reinterpret_cast<const unsigned char*>(wide.data()), wide.size() / 2);
}

std::string MultiByteToWideString(std::uint32_t code_page, std::string_view input, int input_length,
                                  char fill) {
  const int units = MultiByteToWideChar(code_page, 0, input.data(), input_length, nullptr, 0);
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

std::string MissingData() {
  return internal::MissingIcuData(internal::ConverterNames(), internal::TransliteratorNames());
}

int MultiByteToWideChar(std::uint32_t code_page, std::uint32_t /*flags*/, const char* input,
                        int input_length, unsigned char* wide, int wide_capacity) {
  const std::string_view bytes = InputBytes(input, input_length);
  if (!internal::IsSupportedCodePage(code_page) || bytes.empty() || wide_capacity < 0) return 0;
  if (wide_capacity == 0) return static_cast<int>(internal::DecodedLength(code_page, bytes));
  if (wide == nullptr) return 0;
  const auto capacity = static_cast<std::size_t>(wide_capacity);
  if (const auto filled = internal::DecodeInto(code_page, bytes, wide, capacity)) {
    return filled->whole ? static_cast<int>(filled->count) : 0;
  }
  const std::u16string units = Decode(code_page, bytes);
  std::size_t fit = units.size();
  if (fit > static_cast<std::size_t>(wide_capacity)) {
    fit = static_cast<std::size_t>(wide_capacity);
    if (U16_IS_LEAD(units[fit - 1]) && U16_IS_TRAIL(units[fit])) --fit;  // keep pairs whole
  }
  PackUnits(std::u16string_view(units).substr(0, fit), wide);
  return fit == units.size() ? static_cast<int>(fit) : 0;
}

int WideCharToMultiByte(std::uint32_t code_page, std::uint32_t flags, const unsigned char* wide,
                        int unit_count, char* output, int capacity, const char* default_char) {
  if (!internal::IsSupportedCodePage(code_page) || capacity < 0) return 0;
  std::u16string copy;
  std::u16string_view units = InputUnits(wide, unit_count, copy);
  if (units.empty()) return 0;
  if ((flags & kWcCompositeCheck) != 0 && internal::MayCompose(units)) {
    if (units.data() != copy.data()) copy = units;
    internal::ComposePairs(code_page, copy);
    units = copy;
  }
  const char replacement = default_char != nullptr ? *default_char : '?';
  if (capacity == 0) return static_cast<int>(internal::EncodedLength(code_page, units));
  if (output == nullptr) return 0;
  const auto room = static_cast<std::size_t>(capacity);
  if (const auto filled = internal::EncodeInto(code_page, units, replacement, output, room)) {
    return filled->whole ? static_cast<int>(filled->count) : 0;
  }
  std::string bytes = Encode(code_page, units, replacement);
  return WriteBytes(code_page, units, replacement, std::move(bytes), output, capacity);
}

int LCMapStringA(std::uint32_t locale, std::uint32_t flags, const char* source, int source_length,
                 char* destination, int capacity) {
  const bool to_traditional = flags == kLcmapTraditionalChinese;
  if (locale != kLocaleChineseSimplified || capacity < 0 ||
      (!to_traditional && flags != kLcmapSimplifiedChinese)) {
    return 0;
  }
  const std::string_view bytes = InputBytes(source, source_length);
  if (bytes.empty()) return 0;
  std::u16string units = Decode(kCpGbk, bytes);
  if (!internal::MapChineseScript(units, to_traditional)) return 0;
  std::string mapped = Encode(kCpGbk, units, '?');
  if (capacity == 0) return static_cast<int>(mapped.size());
  if (destination == nullptr) return 0;
  return WriteBytes(kCpGbk, units, '?', std::move(mapped), destination, capacity);
}

}  // namespace quillet::codepage
