#pragma once

#include "cli/options.h"
#include "platform/output.h"

namespace quillet {

// --list: the report's rows, each with its number and label, and the names of the guess's
// steps; as text, or as one JSON object {"rows": [{"row": 1, "label": L}, ...], "steps": [...]}.
void WriteList(const Options& options, Output& output);

}  // namespace quillet
