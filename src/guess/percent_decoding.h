#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// %XX in either case becomes its byte; everything else, a "%" that starts no escape included,
// stays as it is. With plus_is_space "+" becomes a space, as form encoding writes it. Empty when
// the text holds nothing to decode.
std::optional<std::string> PercentDecodeLenient(std::string_view text, bool plus_is_space);

// Whether every "%" of the text starts an escape of two upper-case digits, the form the
// report's URL decoders read exactly, and there is at least one.
bool HasOnlyUpperCaseEscapes(std::string_view text);

}  // namespace quillet
