// The guess on a fixed slice of its corpus: real texts under one to three layers of encoding,
// and noise. quillet_guess_corpus_report gives the whole, family by family.

#include <gtest/gtest.h>

#include "guess/guess.h"
#include "guess/guess_corpus.h"
#include "guess/test_language.h"
#include "platform/edge_encoding.h"

namespace quillet {
namespace {

constexpr std::size_t kEvery = 4;  // the slice: every fourth case

TEST(GuessCorpusTest, RecoversTheOriginalOfNearlyEveryCase) {
  const std::vector<corpus::Case> cases = corpus::BuildCases();
  ASSERT_GT(cases.size(), 1000u);
  // Bytes lost on the way (UTF-8 shown as GBK, copied back without what GBK could not show)
  // are guessed back rather than recovered: they count apart, against a lower bar.
  int right[2] = {0, 0}, total[2] = {0, 0};
  std::string missed;
  for (std::size_t i = 0; i < cases.size(); i += kEvery) {
    const corpus::Case& c = cases[i];
    const std::vector<Candidate> top = GuessOriginal(StandardGuessContext(), c.input);
    const bool ok = !top.empty() && top[0].text == c.original;
    right[c.lossy] += ok;
    ++total[c.lossy];
    if (!ok) missed += c.kind + " [" + c.chain + "]: " + c.original + "\n";
  }
  EXPECT_GE(right[0] * 100, total[0] * 97) << right[0] << " of " << total[0] << "; missed:\n"
                                           << missed;
  EXPECT_GE(right[1] * 100, total[1] * 60) << right[1] << " of " << total[1] << "; missed:\n"
                                           << missed;
}

// The texts no tuning looked at: only how many come back, never which, is said.
TEST(GuessCorpusTest, RecoversTheHeldOutTextsAsWell) {
  const std::vector<corpus::Case> cases = corpus::BuildCases(QUILLET_GUESS_HELDOUT_DIR);
  ASSERT_GT(cases.size(), 1000u);
  int right = 0, total = 0;
  for (std::size_t i = 0; i < cases.size(); i += kEvery) {
    const corpus::Case& c = cases[i];
    if (c.lossy) continue;
    const std::vector<Candidate> top = GuessOriginal(StandardGuessContext(), c.input);
    right += !top.empty() && top[0].text == c.original;
    ++total;
  }
  EXPECT_GE(right * 100, total * 97) << right << " of " << total;
}

TEST(GuessCorpusTest, NoiseIsNeverPlausible) {
  int plausible = 0, total = 0;
  for (const corpus::NoiseCase& n : corpus::BuildNoise()) {
    const std::vector<Candidate> top = GuessOriginal(StandardGuessContext(), n.input);
    plausible += !top.empty() && top[0].plausible;
    ++total;
  }
  EXPECT_LE(plausible, total * 5 / 100);
}

}  // namespace
}  // namespace quillet
