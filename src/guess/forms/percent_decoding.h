#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guess/forms/form.h"

namespace quillet {

// %XX in either case becomes its byte; everything else, a "%" that starts no escape included,
// stays as it is. With plus_is_space "+" becomes a space, as form encoding writes it. Empty when
// the text holds nothing to decode.
std::optional<std::string> PercentDecodeLenient(std::string_view text, bool plus_is_space);

// Each part of a URL or a form that holds %XX escapes (with plus_is_space, or "+") as a piece of
// the bytes it stands for, its other ASCII as it is; the text between the parts stays.
void FindPercentRuns(std::string_view text, bool plus_is_space, std::vector<Piece>& pieces);

// URL encoding: the runs of escapes of a URL or a sentence, each its own piece; the report's
// URL decoders read the same bytes.
extern const Form kUrlForm;

}  // namespace quillet
