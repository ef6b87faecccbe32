#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// What copying from a page or a file leaves in a text without showing it: zero-width spaces
// and joiners, word joiners and byte-order marks. The text without them; empty
// when it holds none.
std::optional<std::string> WithoutCopyArtefacts(std::string_view text);

extern const Form kCopyArtefactsForm;

}  // namespace quillet
