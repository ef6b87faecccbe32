#pragma once

// Each charset's family, the one place a charset meets its code. Only the decoder and the
// encoder include this.

#include <bit>
#include <concepts>
#include <string_view>

#include "codec/charset.h"
#include "codec/families/double_byte.h"
#include "codec/families/gb18030.h"
#include "codec/families/single_byte.h"
#include "codec/families/utf16.h"
#include "codec/families/utf8.h"

namespace quillet::codec {

// run(family) for the charset's family.
template <typename Run>
decltype(auto) WithFamily(Charset charset, Run run) {
  switch (charset) {
    case Charset::kGbk:
      return run(DoubleByte{kGbkTable});
    case Charset::kBig5:
      return run(DoubleByte{kBig5Table});
    case Charset::kGb18030:
      return run(Gb18030{kGbkTable, &kGb18030Data});
    case Charset::kUtf8:
      break;
    case Charset::kUtf16Le:
      return run(Utf16<std::endian::little>{});
    case Charset::kUtf16Be:
      return run(Utf16<std::endian::big>{});
    case Charset::kWindows1252:
      return run(SingleByte{kWindows1252Data});
    case Charset::kIbm437:
      return run(SingleByte{kIbm437Data});
    case Charset::kWindows1251:
      return run(SingleByte{kWindows1251Data});
  }
  return run(Utf8{});
}

// Whether a family has an encoding part: the charsets Quillet writes.
template <typename Family>
concept Writes = requires(const Family family, std::u16string_view units) {
  { family.EncodedLength(units) } -> std::same_as<std::size_t>;
};

}  // namespace quillet::codec
