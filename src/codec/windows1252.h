#pragma once

// Windows-1252, what browsers show Latin-1 text as, generated from ICU's converter: the five
// bytes it leaves undefined read as the C1 controls of the same numbers, as browsers read them.

#include <optional>
#include <string>
#include <string_view>

namespace quillet::codec {

// [byte]: its character.
extern const char16_t kWindows1252[256];

std::u16string DecodeWindows1252(std::string_view bytes);
// The bytes of a text of Windows-1252's characters; empty when it holds another.
std::optional<std::string> EncodeWindows1252(std::u16string_view units);

}  // namespace quillet::codec
