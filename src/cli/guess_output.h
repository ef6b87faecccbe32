#pragma once

#include <cstdio>
#include <string_view>

#include "cli/options.h"
#include "guess/guess.h"

namespace quillet {

// The guess of one text, as text blocks or one line of JSON. An empty text gets the message
// (on errors for the text form). bytes: the text as given, before --encoding reads it. Returns
// true when the text was empty.
bool WriteGuess(const GuessContext& context, std::string_view bytes, const Options& options,
                std::FILE* output, std::FILE* errors);

}  // namespace quillet
