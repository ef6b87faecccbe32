// The decodings ranked by how natural they read, and the answer: both halves of the guess.

#include <algorithm>

#include "guess/score/naturalness.h"
#include "guess/search/ranking.h"
#include "guess/search/tuning.h"

namespace quillet {

std::vector<Candidate> RankDecodings(const GuessContext& context, std::vector<Decoding> decodings,
                                     std::size_t top) {
  struct Ranked {
    std::size_t index;
    Naturalness naturalness;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(decodings.size());
  for (std::size_t i = 0; i < decodings.size(); ++i) {
    const Decoding& d = decodings[i];
    ranked.push_back({i, d.file_type.empty()
                             ? ScoreNaturalness(context.Language(), d.text, d.lost, d.weight)
                             : NaturalnessOfEvidence(tuning::kFileTypeEvidence)});
  }
  // Best first by the evidence, which the score only squeezes into [0, 1] (long texts all
  // score near 1). On a tie the fewer steps, then the order of discovery.
  std::stable_sort(ranked.begin(), ranked.end(), [&decodings](const Ranked& a, const Ranked& b) {
    if (a.naturalness.evidence != b.naturalness.evidence) {
      return a.naturalness.evidence > b.naturalness.evidence;
    }
    return decodings[a.index].steps.size() < decodings[b.index].steps.size();
  });

  std::vector<Candidate> candidates;
  for (std::size_t k = 0; k < ranked.size() && k < top; ++k) {
    Decoding& d = decodings[ranked[k].index];
    candidates.push_back(
        {std::move(d), ranked[k].naturalness.score, ranked[k].naturalness.plausible});
  }
  return candidates;
}

}  // namespace quillet
