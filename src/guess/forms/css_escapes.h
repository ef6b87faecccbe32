#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// CSS escapes decoded in place (UTF-8 in and out): "\" and one to six hexadecimal digits,
// ended by one white space that goes with them ("\4E2D \6587"). Only escapes of characters
// past ASCII count, of four digits at least or ended by their white space. Empty unless the
// text holds one.
std::optional<std::string> CssEscapesDecode(std::string_view text);

extern const Form kCssEscapesForm;

}  // namespace quillet
