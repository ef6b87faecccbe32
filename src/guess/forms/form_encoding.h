#pragma once

#include "guess/forms/form.h"

namespace quillet {

// What a form submits: URL encoding that writes a space as "+".
extern const Form kFormEncodingForm;

}  // namespace quillet
