#pragma once

#include <string_view>

#include "cli/options.h"
#include "guess/search/apply_steps.h"
#include "platform/output.h"

namespace quillet {

// One text decoded by the chain of --steps: the result and a line break, in the output's
// encoding, or one line of JSON with the result's text and its exact bytes (a step that gives
// a file gives bytes that are no text). bytes: the text as given, before --encoding reads it.
void WriteStepsResult(const GuessContext& context, const GuessLimits& limits,
                      const StepChain& chain, std::string_view bytes, const Options& options,
                      Output& output);

}  // namespace quillet
