#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// Characters written as code points, decoded in place: escaped as JSON, JavaScript, Java and
// Python write them (\uXXXX, a surrogate pair joined; \u{X...}, \UXXXXXXXX), as Perl does
// (\x{X...}), as RTF does (\uN? with N a signed decimal unit), or named as character tables
// name them (U+4E2D, a list of them without its separators). Everything else stays, so JSON
// keeps its other escapes. Empty unless the text holds such an escape.
std::optional<std::u16string> UnicodeEscapesDecode(std::u16string_view text);

extern const Form kUnicodeEscapesForm;

}  // namespace quillet
