#pragma once

#include <cstdio>

#include "cli/options.h"
#include "guess/guess.h"
#include "text/values.h"

namespace quillet {

// The guess of one text, as text blocks or one line of JSON. An empty text gets the message
// (on errors for the text form). Returns true when the text was empty.
bool WriteGuess(const GuessContext& context, const Text& source, const Options& options,
                std::FILE* output, std::FILE* errors);

}  // namespace quillet
