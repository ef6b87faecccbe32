/*
 * Each call picks the charset's family through WithFamily and runs that family's encoding code.
 * The code is compiled only for families that satisfy Writes, and EncoderFor refuses every other
 * charset.
 */
#include "codec/encoder.h"

#include "codec/families/families.h"
#include "codec/families/stretches.h"

namespace quillet::codec {

std::optional<Encoder> EncoderFor(Charset charset) {
  // Writes is checked per family type at compile time. Gb18030 and Utf16 have no EncodedLength, so
  // GB18030 and either UTF-16 give nullopt.
  if (!WithFamily(charset, [](const auto family) { return Writes<decltype(family)>; })) {
    return std::nullopt;
  }
  return Encoder(charset);
}

// An Encoder is only made of a charset whose family Writes; the other branches are not taken.

std::string Encoder::Encode(std::u16string_view units, char default_char) const {
  return WithFamily(charset_, [&](const auto family) {
    if constexpr (Writes<decltype(family)>) return EncodeWith(family, units, default_char);
    return std::string();
  });
}

std::size_t Encoder::EncodedLength(std::u16string_view units) const {
  return WithFamily(charset_, [units](const auto family) -> std::size_t {
    if constexpr (Writes<decltype(family)>) return family.EncodedLength(units);
    return 0;
  });
}

Converted Encoder::EncodeInto(std::u16string_view units, char default_char, char* out,
                              std::size_t capacity) const {
  return WithFamily(charset_, [&](const auto family) {
    if constexpr (Writes<decltype(family)>) {
      // This stops before the first character that would not fit in capacity. Converted's read
      // then tells the caller how many units were consumed.
      return EncodeStretches(family, units, default_char, out, capacity);
    }
    return Converted{0, 0};
  });
}

bool Encoder::Has(char32_t c) const {
  return WithFamily(charset_, [c](const auto family) {
    if constexpr (Writes<decltype(family)>) return family.Has(c);
    return false;
  });
}

}  // namespace quillet::codec
