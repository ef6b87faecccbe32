#pragma once

#include "guess/forms/form.h"

namespace quillet {

// ECMAScript's escape() as a page's script writes it ("%u4E2D"), undone by the script's own
// unescape, as the report's usc2到ansi does.
extern const Form kScriptUnescapeForm;

}  // namespace quillet
