// The escape rows worked out without a script engine, held to the engine itself: the input's
// bytes as a GBK text through both rows, and as UTF-16 units (surrogates, line separators and
// all, read from the bytes as CESU-8) as the body of the literal, where the value must be the
// engine's unit for unit and a rejected literal rejected by both.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reference/script_escapes_reference.h"
#include "transforms/script_escapes.h"
#include "transforms/script_literal.h"

namespace {

namespace q = quillet;
using q::script_escapes::Function;

void Check(bool same) {
  if (!same) __builtin_trap();
}

// The bytes read as CESU-8 without checks, so that ASCII stays itself and any unit, a lone
// surrogate too, can be written; a byte that starts no whole sequence stands for itself.
std::u16string UnitsOf(std::string_view bytes) {
  std::u16string units;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = [&bytes](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned lead = byte(i);
    std::size_t length = lead >= 0xC0 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : 1;
    for (std::size_t k = 1; k < length; ++k) {
      if (i + k >= bytes.size() || (byte(i + k) & 0xC0) != 0x80) length = 1;
    }
    unsigned unit = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t k = 1; k < length; ++k) unit = (unit << 6) | (byte(i + k) & 0x3F);
    units += static_cast<char16_t>(unit);
    i += length;
  }
  return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const q::Text text(bytes);
  Check(q::AnsiToUcs2(text) == q::reference::AnsiToUcs2(text));
  Check(q::Ucs2ToAnsi(text) == q::reference::Ucs2ToAnsi(text));

  // The rows never give the literal a U+0027; everything else may stand in it.
  std::u16string body = UnitsOf(bytes);
  for (char16_t& unit : body) {
    if (unit == u'\'') unit = u'\u2019';
  }
  const std::optional<std::u16string> value = q::ScriptLiteralValue(body);
  for (const Function function : {Function::kEscape, Function::kUnescape}) {
    const std::optional<std::u16string> engine =
        q::reference::RunStatement(q::kScriptControlProgId, body, function);
    Check(value.has_value() == engine.has_value());
    if (value) {
      Check(*engine ==
            (function == Function::kEscape ? q::ScriptEscape(*value) : q::ScriptUnescape(*value)));
    }
  }
  return 0;
}
