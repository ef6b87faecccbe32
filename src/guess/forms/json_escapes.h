#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// One level of JSON's string escapes taken off a text whose backslashes were doubled: \\ \" \/
// become \ " /, so that what was \\u4e2d reads as \u4e2d for the next layer. Empty unless the
// text holds a doubled backslash.
std::optional<std::string> JsonUnescapeOnce(std::string_view text);

extern const Form kJsonEscapesForm;

}  // namespace quillet
