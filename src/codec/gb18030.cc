#include "codec/gb18030.h"

#include <algorithm>

#include "codec/utf16.h"

namespace quillet::codec {
namespace {

constexpr bool IsLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
constexpr bool IsDigit(unsigned char b) { return b >= 0x30 && b <= 0x39; }
// The index of the first four-byte sequence past the Basic Multilingual Plane (90 30 81 30),
// and the last index in it (E3 32 9A 35, U+10FFFF).
constexpr std::uint32_t kSupplementaryIndex = 189000;
constexpr std::uint32_t kLastIndex = kSupplementaryIndex + 0xFFFFF;

}  // namespace

char32_t Gb18030Decoder::FourByte(std::uint32_t index) const {
  if (index >= kSupplementaryIndex) {
    return index <= kLastIndex ? 0x10000 + (index - kSupplementaryIndex) : kReplacementCharacter;
  }
  const auto* end = data_.ranges + data_.range_count;
  const auto* run =
      std::upper_bound(data_.ranges, end, index,
                       [](std::uint32_t i, const std::uint32_t(&r)[2]) { return i < r[0]; });
  if (run == data_.ranges) return kReplacementCharacter;
  --run;
  // A run ends where the next begins; past the last run there is no character.
  const std::uint32_t c = (*run)[1] + (index - (*run)[0]);
  if (run + 1 == end && c > 0xFFFF) return kReplacementCharacter;
  return c;
}

std::u16string Gb18030Decoder::Decode(std::string_view bytes) const {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::u16string units;
  units.reserve(n);
  for (std::size_t i = 0; i < n;) {
    const unsigned char b = p[i];
    if (IsLead(b) && i + 1 < n && IsDigit(p[i + 1])) {
      if (i + 3 < n && IsLead(p[i + 2]) && IsDigit(p[i + 3])) {
        const std::uint32_t index = (b - 0x81u) * 12600 + (p[i + 1] - 0x30u) * 1260 +
                                    (p[i + 2] - 0x81u) * 10 + (p[i + 3] - 0x30u);
        AppendUtf16(units, FourByte(index));
        i += 4;
        continue;
      }
      // A four-byte sequence cut by the end is one sequence that does not decode; cut by
      // anything else, its lead alone.
      const bool to_the_end = i + 2 == n || (i + 3 == n && IsLead(p[i + 2]));
      units += static_cast<char16_t>(kReplacementCharacter);
      i += to_the_end ? n - i : 1;
      continue;
    }
    char16_t unit = data_.single[b];
    std::size_t read = 1;
    if (i + 1 < n) {
      if (const char16_t together = data_.pairs[data_.row[b] * 256u + p[i + 1]]; together != 0) {
        unit = together;
        read = 2;
      }
    }
    units += unit;
    i += read;
  }
  return units;
}

}  // namespace quillet::codec
