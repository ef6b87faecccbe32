/*
 * Converts between UTF-16 units and bytes stored low byte first. On little-endian machines this is
 * a single memcpy; on other machines each unit is moved byte by byte.
 */
#include "codec/utf16.h"

#include <bit>
#include <cstring>

namespace quillet::codec {

void PackUnits(std::u16string_view units, unsigned char* bytes) {
  if constexpr (std::endian::native == std::endian::little) {
    // The empty check keeps memcpy from receiving an empty view's pointer, which may be null.
    if (!units.empty()) std::memcpy(bytes, units.data(), 2 * units.size());
  } else {
    for (std::size_t i = 0; i < units.size(); ++i) StoreUnit(bytes, i, units[i]);
  }
}

std::u16string UnpackUnits(const unsigned char* bytes, std::size_t unit_count) {
  std::u16string units(unit_count, u'\0');
  if constexpr (std::endian::native == std::endian::little) {
    if (unit_count != 0) std::memcpy(units.data(), bytes, 2 * unit_count);
  } else {
    for (std::size_t i = 0; i < unit_count; ++i) {
      units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
  }
  return units;
}

}  // namespace quillet::codec
