/*
 * Chains the search: PeelLayers expands the text into every decoding its layers allow, and
 * RankDecodings orders them, passing limits.top along.
 */
#include "guess/guess.h"

namespace quillet {

std::vector<Candidate> GuessOriginal(const GuessContext& context, std::string text,
                                     const GuessLimits& limits) {
  return RankDecodings(context, PeelLayers(context, std::move(text), limits), limits.top);
}

}  // namespace quillet
