#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// A text that is nothing but hexadecimal bytes, as tools print them: "e4b8ad", "E4 B8 AD",
// "e4:b8:ad", "0xe4, 0xb8". Empty unless the whole text is at least two such bytes.
std::optional<std::string> HexBytesDecode(std::string_view text);

extern const Form kHexBytesForm;

}  // namespace quillet
