#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "guess/forms/form.h"

namespace quillet {

// Each part of a URL or a form that holds %XX escapes of either case (with plus_is_space, or "+"
// for a space, as form encoding writes it) as a piece of the bytes it stands for, its other
// ASCII as it is (a "%" that starts no escape too); the text between the parts stays.
void FindPercentRuns(std::string_view text, bool plus_is_space, std::vector<Piece>& pieces);

// URL encoding: the runs of escapes of a URL or a sentence, each its own piece; the report's
// URL decoders read the same bytes.
extern const Form kUrlForm;

}  // namespace quillet
