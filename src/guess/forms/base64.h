#pragma once

#include "guess/forms/form.h"

namespace quillet {

// Standard Base64, the whole text (with line breaks) through the report's decoder, or else the
// runs of Base64 inside a text.
extern const Form kBase64Form;

}  // namespace quillet
