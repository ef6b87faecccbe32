#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// The punycode labels of domain names ("xn--fiq228c", RFC 3492) decoded in place, UTF-8 in and
// out. Empty unless the text holds a label that decodes.
std::optional<std::string> PunycodeDecode(std::string_view text);

extern const Form kPunycodeForm;

}  // namespace quillet
