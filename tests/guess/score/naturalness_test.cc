#include "guess/score/naturalness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "guess/test_language.h"
#include "platform/edge_encoding.h"

namespace quillet {
namespace {

using F = NaturalnessFeatures;

// What the score reads off small texts, on a model of three words: every feature exactly.
TEST(NaturalnessTest, FeaturesOfSmallTexts) {
  const LanguageData language = SmallLanguage("中文\t3\n文字\t4\n中国\t1\n", "hello\nworld\n");
  // P(中), then P(文 | 中) mixed with P(文), as the model keeps them (chinese_model_test).
  const ChineseModel& model = language.Chinese();
  const double zhong_wen = model.LogProbability(U'中') + model.LogProbabilityAfter(U'中', U'文');
  struct Case {
    const char* text;
    std::vector<std::pair<F::Index, double>> features;  // all others are 0
  };
  for (const Case& c : std::vector<Case>{
           {"a  b", {{F::kOtherWordLetters, 2}, {F::kSpaces, 1}}},  // one word space
           {"hello World", {{F::kEnglishLetters, 10}, {F::kSpaces, 1}}},
           {"中文。", {{F::kHanLogProbability, zhong_wen}, {F::kHan, 2}, {F::kCjkPunctuation, 1}}},
           {"3f9a0c7e", {{F::kEncoded, 8}}},  // eight hexadecimal digits: bytes
           {"3f9a0c7", {{F::kTokenCharacters, 7}}},
           {"xK9fQ2 2024", {{F::kTokenCharacters, 6}, {F::kSpaces, 1}, {F::kDigits, 4}}},
           {"what??", {{F::kOtherWordLetters, 4}, {F::kPunctuation, 2}, {F::kQuestionRuns, 1}}},
           {"%41", {{F::kEncoded, 3}}},
           {"a\x01", {{F::kOtherWordLetters, 1}, {F::kControls, 1}}},
       }) {
    const NaturalnessFeatures features = ReadNaturalnessFeatures(language, c.text, 0);
    NaturalnessFeatures expected;
    for (const auto& [index, value] : c.features) expected[index] = value;
    for (std::size_t i = 0; i < F::kCount; ++i) {
      EXPECT_NEAR(features[i], expected[i], 1e-4) << c.text << ": feature " << i;
    }
  }
  // Lost characters count as they are given.
  EXPECT_EQ(ReadNaturalnessFeatures(language, "ab", 3)[F::kLost], 3);
}

double Evidence(const char* utf8, int lost = 0) {
  return ScoreNaturalness(StandardLanguage(), utf8, lost).evidence;
}

TEST(NaturalnessTest, RealTextIsPlausibleAndItsEncodingsAndMisreadingsAreNot) {
  for (const char* natural : {"中文", "今天天气很好，我们一起去公园散步吧。", "密码", "Hello world",
                              "Please send me the report.", "繁體中文"}) {
    EXPECT_TRUE(ScoreNaturalness(StandardLanguage(), natural).plausible) << natural;
  }
  for (const char* noise : {"%D6%D0%CE%C4", "JUU0JUI4JUFEJUU2JTk2JTg3", "5Lit5paH", "xK9fQ2pL7",
                            "涓枃", "笢恅", "&#20013;&#25991;", "\\u4e2d\\u6587",
                            "3f9a0c7e5d21b4a8", "鍩庡競鐨勪氦閫氳", "BF,7A,3C,"}) {
    EXPECT_FALSE(ScoreNaturalness(StandardLanguage(), noise).plausible) << noise;
  }
}

TEST(NaturalnessTest, WeighsTheThingsTheGuessHasToTellApart) {
  EXPECT_GT(Evidence("中文"), Evidence("笢恅"));          // the right reading over BIG5's
  EXPECT_EQ(Evidence("繁體中文"), Evidence("繁体中文"));  // either script alike
  EXPECT_GT(Evidence("a 中 b"), Evidence("a &#20013; b"));
  EXPECT_GT(Evidence("beef"), Evidence(Utf8FromGbk(Text("\xBE\xEF")).c_str()));  // over its hex
  EXPECT_GT(Evidence("中文"), Evidence("中文", 1));  // a lost character costs
  EXPECT_GT(Evidence("中文"), Evidence("中\x01文"));
  // Line breaks are part of natural text, not against it.
  EXPECT_GT(Evidence("今天天气很好。\n我们去公园散步吧。"),
            Evidence("今天天气很好。我们去公园散步吧。"));
  // A capitalised word the word list lacks is a name, not a token of mixed case.
  EXPECT_GT(Evidence("Shenzhen"), Evidence("ShenZhen"));
  // Each step that led to a text costs a little.
  EXPECT_GT(ScoreNaturalness(StandardLanguage(), "中文", 0, 0).evidence,
            ScoreNaturalness(StandardLanguage(), "中文", 0, 1).evidence);
  const Naturalness n = ScoreNaturalness(StandardLanguage(), "中文");
  EXPECT_GT(n.score, 0.5);
  EXPECT_LE(n.score, 1.0);
  EXPECT_EQ(ScoreNaturalness(StandardLanguage(), "").plausible, false);
}

}  // namespace
}  // namespace quillet
