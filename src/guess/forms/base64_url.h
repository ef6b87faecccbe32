#pragma once

#include "guess/forms/form.h"

namespace quillet {

// The whole text in the web's other Base64: URL-safe, without fill (the standard form is the
// report's own).
extern const Form kBase64UrlForm;

}  // namespace quillet
