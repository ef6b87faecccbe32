#pragma once

// The guess: what a text said before it was encoded. It peels up to four layers of encoding off
// the text as the person pasted it (UTF-8), every way the decoding forms allow, and ranks what
// comes out by how natural it reads. Unicode throughout: nothing a text holds is lost on the
// way.

#include <string>
#include <vector>

#include "guess/context/guess_context.h"
#include "guess/search/layers.h"
#include "guess/search/ranking.h"

namespace quillet {

// The answer to what the text was: its candidates, best first.
std::vector<Candidate> GuessOriginal(const GuessContext& context, std::string text,
                                     const GuessLimits& limits = {});

}  // namespace quillet
