#pragma once

#include <cstddef>
#include <vector>

#include "guess/context/guess_context.h"
#include "guess/search/decoding.h"

namespace quillet {

// One answer to "what was this text before it was encoded".
struct Candidate : Decoding {
  double score = 0;  // [0, 1]: how natural the text reads, less a little per step
  bool plausible = false;
};

// The decodings that read most naturally, best first (ties: fewer steps first).
std::vector<Candidate> RankDecodings(const GuessContext& context, std::vector<Decoding> decodings,
                                     std::size_t top);

}  // namespace quillet
