#include "codec/families/utf8.h"

namespace quillet::codec {

std::size_t Utf8::EncodedLength(std::u16string_view units) const {
  // Each unit's own length, three for a surrogate too; a pair of them is one character of four
  // bytes, six counted. Without a branch per unit, so that the compiler can count many at once.
  std::size_t length = 0;
  std::size_t surrogates = 0;
  for (const char16_t u : units) {
    length += 1 + (u >= 0x80) + (u >= 0x800);
    surrogates += u >= 0xD800 && u <= 0xDFFF;
  }
  if (surrogates == 0) return length;
  for (std::size_t k = 0; k + 1 < units.size(); ++k) {
    if (IsLeadSurrogate(units[k]) && IsTrailSurrogate(units[k + 1])) {
      length -= 2;
      ++k;
    }
  }
  return length;
}

}  // namespace quillet::codec
