#include "guess/score/chinese_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "guess/test_language.h"
#include "language_data_tuning.h"

namespace quillet {
namespace {

TEST(ChineseModelTest, KnowsCommonCharactersAndWordsInEitherScript) {
  const ChineseModel& model = StandardLanguage().Chinese();
  EXPECT_EQ(model.Fold(U'體'), U'体');
  EXPECT_EQ(model.Fold(U'体'), U'体');
  EXPECT_EQ(model.ScriptOf(U'體'), -1);
  EXPECT_EQ(model.ScriptOf(U'体'), 1);
  EXPECT_EQ(model.ScriptOf(U'中'), 0);
  EXPECT_GT(model.LogProbability(U'中'), model.LogProbability(U'亍'));  // GB2312 level 2: rarer
  // 文 after 中 (the word 中文) is far likelier than 文 alone.
  EXPECT_GT(model.LogProbabilityAfter(U'中', U'文'), model.LogProbability(U'文') + 1);
  EXPECT_EQ(model.LogProbability(U'\U00020000'), model.LogProbability(U'\U00020001'));  // unknown
}

// On a model of three words, every value is what the counts make it, to the step the data
// file keeps it in.
TEST(ChineseModelTest, ProbabilitiesAreTheCountsOfTheWordList) {
  const LanguageData language = SmallLanguage("中文\t3\n中国\t1\n文字\t4\n");
  const ChineseModel& model = language.Chinese();
  const double character = language_data_tuning::kCharacterStep / 2;
  const double pair = std::max(character, language_data_tuning::kPairStep / 2);
  // Uses: 中 4, 文 7, 国 1, 字 4; 16 in all.
  EXPECT_NEAR(model.LogProbability(U'中'), std::log(4.0 / 16), character);
  EXPECT_NEAR(model.LogProbability(U'文'), std::log(7.0 / 16), character);
  // A character the list never uses: half a use, exactly.
  EXPECT_FLOAT_EQ(model.LogProbability(U'天'), std::log(0.5f / 16));
  // 中 starts 中文 (3) and 中国 (1): P(文 | 中) = 3/4, mixed 0.6 to 0.4 with P(文) = 7/16.
  EXPECT_NEAR(model.LogProbabilityAfter(U'中', U'文'), std::log(0.6 * 3 / 4 + 0.4 * 7 / 16), pair);
  // A pair the list lacks keeps only P(next)'s share.
  EXPECT_NEAR(model.LogProbabilityAfter(U'字', U'中'), std::log(0.4 * 4 / 16), character);
  ASSERT_EQ(model.TopFollowers(U'中').size(), 2u);
  EXPECT_EQ(model.TopFollowers(U'中')[0], u'文');  // the stronger follower first
  EXPECT_TRUE(model.TopFollowers(U'国').empty());
  // Traditional forms count as their simplified ones.
  const LanguageData traditional = SmallLanguage("中國\t2\n");
  EXPECT_NEAR(traditional.Chinese().LogProbability(U'国'), std::log(2.0 / 4), character);
}

// A pair used too seldom for the data file to keep counts as one the list lacks, and follows no
// character; the characters themselves still count.
TEST(ChineseModelTest, PairsUsedSeldomAreLeftOut) {
  // 中国 is one pair in a million (of about two million characters), 中文 all the others.
  const LanguageData language = SmallLanguage("中文\t1000000\n中国\t2\n");
  const ChineseModel& model = language.Chinese();
  const double character = language_data_tuning::kCharacterStep / 2;
  EXPECT_NEAR(model.LogProbability(U'国'), std::log(2 / 2000004.0), character);
  EXPECT_NEAR(model.LogProbabilityAfter(U'中', U'国'), std::log(0.4) + model.LogProbability(U'国'),
              1e-5);
  ASSERT_EQ(model.TopFollowers(U'中').size(), 1u);
  EXPECT_EQ(model.TopFollowers(U'中')[0], u'文');
  // Where it is used often enough, it stays.
  const LanguageData kept = SmallLanguage("中文\t1000000\n中国\t20\n");
  EXPECT_EQ(kept.Chinese().TopFollowers(U'中').size(), 2u);
}

}  // namespace
}  // namespace quillet
