#pragma once

// The names of the guess's steps: how a candidate says what was peeled, and the whole list of
// them that `quillet-report --list` shows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guess/forms/form.h"

namespace quillet {

// What follows the step that read bytes cut off inside their last character.
inline constexpr std::string_view kCutStepName = "末尾截断";

// "gzip解压": compressed bytes that were a file of a known type once decompressed; with a
// charset, "gzip解压UTF8": read in it.
std::string InflateStepName(std::string_view format, std::optional<ReadAs> charset = std::nullopt);

// Every name a candidate's step can have, once each (UTF-8): the report's rows first, in their
// order, then the other forms' in the order of the table.
std::vector<std::string> StepNames();

}  // namespace quillet
