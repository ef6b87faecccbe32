/*
 * Checks how RankDecodings orders decodings and cuts the list to a maximum count. Reached builds a
 * Decoding whose weight is its step count.
 */
#include "guess/search/ranking.h"

#include <gtest/gtest.h>

#include "guess/test_language.h"

namespace quillet {
namespace {

Decoding Reached(std::string text, std::vector<std::string> steps, int lost = 0) {
  Decoding d;
  d.text = std::move(text);
  d.steps = std::move(steps);
  d.lost = lost;
  // The weight is the number of steps: 1 for {"B"}, 2 for {"C", "D"}.
  d.weight = static_cast<double>(d.steps.size());
  return d;
}

TEST(RankingTest, TheWholeReadingBeforeOneThatLostCharactersAndTheFewerStepsOnATie) {
  const std::vector<Candidate> ranked =
      RankDecodings(StandardGuessContext(),
                    {Reached("今天天气很好", {"A"}, 1), Reached("今天天气很好", {"B"}),
                     Reached("今天天气很好", {"C", "D"}), Reached("x9Kq", {})},
                    3);
  // There are four decodings and a limit of 3, so the stepless noise "x9Kq" drops out. B (whole,
  // one step) leads C, D (whole, two steps). A comes last despite its single step because it lost
  // a character.
  ASSERT_EQ(ranked.size(), 3u);
  EXPECT_EQ(ranked[0].steps, std::vector<std::string>{"B"});
  EXPECT_EQ(ranked[1].steps, (std::vector<std::string>{"C", "D"}));
  EXPECT_EQ(ranked[2].steps, std::vector<std::string>{"A"});
  EXPECT_GT(ranked[0].score, ranked[2].score);
}

}  // namespace
}  // namespace quillet
