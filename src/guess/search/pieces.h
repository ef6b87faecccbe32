#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "guess/forms/form.h"

namespace quillet {

// The text with each piece's span replaced by its replacement (replacements[k] for pieces[k]),
// the rest kept as it stands.
std::string WithPiecesReplaced(std::string_view text, const std::vector<Piece>& pieces,
                               const std::vector<std::string>& replacements);

}  // namespace quillet
