#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// Characters escaped as JSON, JavaScript, Java and Python write them, decoded in place: \uXXXX
// (a surrogate pair joined), \u{X...} and \UXXXXXXXX. Everything else stays, so JSON keeps its
// other escapes. Empty unless the text holds such an escape.
std::optional<std::u16string> UnicodeEscapesDecode(std::u16string_view text);

extern const Form kUnicodeEscapesForm;

}  // namespace quillet
