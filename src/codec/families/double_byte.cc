#include "codec/families/double_byte.h"

namespace quillet::codec {

std::size_t DoubleByte::EncodedLength(std::u16string_view units) const {
  // Without a branch per unit; a surrogate pair, counted as two characters here, is one.
  std::size_t count = 0;
  bool surrogates = false;
  for (const char16_t unit : units) {
    count += table.EncodesAsPair(unit) ? 2 : 1;
    surrogates |= IsSurrogate(unit);
  }
  if (!surrogates) return count;
  for (std::size_t k = 0; k + 1 < units.size(); ++k) {
    if (CharacterUnits(units, k) == 2) {
      --count;
      ++k;
    }
  }
  return count;
}

}  // namespace quillet::codec
