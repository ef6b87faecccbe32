#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// Quoted-printable: =XX in either case becomes its byte and "=" at a line's end (a soft line
// break) goes; the rest stays. Empty unless the text holds an =XX escape or a soft line break.
std::optional<std::string> QuotedPrintableDecode(std::string_view text);

// Whether a text has the shape of quoted-printable, not one "=" and two digits inside a token:
// every "=" starts an escape of upper-case digits or a soft line break, and there is what only
// quoted-printable writes (a soft line break inside the text, "=3D"), or two escapes at least,
// one of them of a byte past ASCII.
bool LooksQuotedPrintable(std::string_view text);

extern const Form kQuotedPrintableForm;

}  // namespace quillet
