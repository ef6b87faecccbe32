/*
 * Checks two models: the standard ChineseModel, which must have its word list, and one built from
 * a path that does not exist. Both are tested on folding traditional characters to simplified ones
 * and on the relative log-probabilities of a character alone and of one after another.
 */
#include "guess/chinese_model.h"

#include <gtest/gtest.h>

#include "guess/gbk_chars.h"

namespace quillet {
namespace {

// Characters are 16-bit GBK codes, with the lead byte high and the trail byte low.
constexpr std::uint16_t kZhong = 0xD6D0;          // 中
constexpr std::uint16_t kWen = 0xCEC4;            // 文
constexpr std::uint16_t kTi = 0xCCE5;             // 体
constexpr std::uint16_t kTiTraditional = 0xF377;  // 體

TEST(ChineseModelTest, KnowsCommonCharactersAndWordsInEitherScript) {
  const ChineseModel& model = ChineseModel::Standard();
  ASSERT_TRUE(model.HasWordList()) << "rime-essay is not installed";
  EXPECT_EQ(model.Fold(kTiTraditional), kTi);
  EXPECT_EQ(model.Fold(kTi), kTi);
  // Folding is idempotent: a folded code folds to itself.
  EXPECT_EQ(model.Fold(model.Fold(kTiTraditional)), model.Fold(kTiTraditional));
  EXPECT_GT(model.LogProbability(kZhong), model.LogProbability(0xD8A1));  // level 2: rarer
  // 文 after 中 (the word 中文) is far likelier than 文 alone.
  EXPECT_GT(model.LogProbabilityAfter(kZhong, kWen), model.LogProbability(kWen) + 1);
}

TEST(ChineseModelTest, WithoutAWordListTheGb2312LevelsStillSayWhatIsCommon) {
  const ChineseModel model = ChineseModel::FromWordList("/nonexistent/essay.txt");
  EXPECT_FALSE(model.HasWordList());
  EXPECT_GT(model.LogProbability(kZhong), model.LogProbability(0xD8A1));
  EXPECT_GT(model.LogProbability(0xD8A1), model.LogProbability(0x8140));  // GBK/3: rarer still
  EXPECT_EQ(model.Fold(kTiTraditional), kTi);
}

}  // namespace
}  // namespace quillet
