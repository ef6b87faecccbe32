#include "codec/families/gb18030.h"

#include <algorithm>

namespace quillet::codec {
namespace {

// The index of the first four-byte sequence past the Basic Multilingual Plane (90 30 81 30),
// and the last index in it (E3 32 9A 35, U+10FFFF).
constexpr std::uint32_t kSupplementaryIndex = 189000;
constexpr std::uint32_t kLastIndex = kSupplementaryIndex + 0xFFFFF;

}  // namespace

char32_t Gb18030::FourByte(std::uint32_t index) const {
  if (index >= kSupplementaryIndex) {
    return index <= kLastIndex ? 0x10000 + (index - kSupplementaryIndex) : kReplacementCharacter;
  }
  const auto* end = data->ranges + data->range_count;
  const auto* run =
      std::upper_bound(data->ranges, end, index,
                       [](std::uint32_t i, const std::uint32_t(&r)[2]) { return i < r[0]; });
  if (run == data->ranges) return kReplacementCharacter;
  --run;
  // A run ends where the next begins; past the last run there is no character.
  const std::uint32_t c = (*run)[1] + (index - (*run)[0]);
  if (run + 1 == end && c > 0xFFFF) return kReplacementCharacter;
  return c;
}

void Gb18030::Differ(const unsigned char* p, std::size_t n, std::size_t at, char16_t& unit,
                     std::size_t& read) const {
  const Gb18030Difference* end = data->differences + data->difference_count;
  const auto find = [&](std::uint16_t code) {
    const Gb18030Difference* found =
        std::lower_bound(data->differences, end, code,
                         [](const Gb18030Difference& d, std::uint16_t c) { return d.code < c; });
    return found != end && found->code == code ? found : nullptr;
  };
  if (at + 1 < n) {
    if (const Gb18030Difference* pair = find(static_cast<std::uint16_t>(p[at] << 8 | p[at + 1]))) {
      unit = pair->unit;
      read = 2;
      return;
    }
  }
  if (read == 1) {
    if (const Gb18030Difference* single = find(p[at])) unit = single->unit;
  }
}

}  // namespace quillet::codec
