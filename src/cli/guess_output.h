#pragma once

#include <cstdio>

#include "cli/options.h"
#include "guess/guess.h"
#include "text/values.h"

namespace quillet {

// The guess of one text, as text blocks or one line of JSON. An empty text gets the message
// (on errors for the text form); as a line of several, it also gets the block of its only
// candidate, itself, so that each line has its blocks. Returns true when the text was empty.
bool WriteGuess(const GuessContext& context, const Text& source, const Options& options,
                bool one_of_lines, std::FILE* output, std::FILE* errors);

}  // namespace quillet
