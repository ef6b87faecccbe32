#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// Base32 (RFC 4648): upper-case letters and 2 to 7 (or all lower case), "=" fill to a multiple of
// eight. Empty unless the whole text is Base32 of at least one byte, fill as the length wants it
// and no bits left over.
std::optional<std::string> Base32Decode(std::string_view text);

extern const Form kBase32Form;

}  // namespace quillet
