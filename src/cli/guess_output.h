#pragma once

#include <cstddef>
#include <string_view>

#include "cli/options.h"
#include "guess/guess.h"
#include "platform/output.h"

namespace quillet {

// The guess of one text, as text blocks or one line of JSON. An empty text gets the message
// (on errors for the text form); as a line of several (line, its number, is not 0), it also
// gets the block of its only candidate, itself, so that each line has its blocks. bytes: the
// text as given, before --encoding reads it. Returns true when the text was empty.
bool WriteGuess(const GuessContext& context, const GuessLimits& limits, std::string_view bytes,
                const Options& options, std::size_t line, Output& output, Output& errors);

}  // namespace quillet
