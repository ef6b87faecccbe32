#pragma once

#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// The report's RC4 encryption writes "BF,7A,": pairs of hexadecimal digits, each with its comma
// (the last may lack it). Such a list is deciphered as the report's RC4 decryption does, under
// the run's key.
bool IsRc4List(std::string_view text);

extern const Form kRc4ListForm;

}  // namespace quillet
