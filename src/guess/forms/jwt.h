#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// A JSON Web Token (three parts of URL-safe Base64, joined by "."): its header and payload
// decoded to their JSON, the signature kept as it is. Empty unless the text is one whose
// header and payload are JSON objects in UTF-8.
std::optional<std::string> JwtDecode(std::string_view text);

extern const Form kJwtForm;

}  // namespace quillet
