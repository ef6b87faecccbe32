/*
 * Checks that ScoreNaturalness calls real Chinese and English text plausible while refusing what a
 * guess meets instead: percent escapes, Base64, hex, numeric entities, escaped code points and
 * text read in the wrong charset. Every input passes through GbkFromUtf8 before scoring, and each
 * evidence comparison fixes which of two candidate readings must come out ahead.
 */
#include "guess/naturalness.h"

#include <gtest/gtest.h>

#include "guess/test_language.h"
#include "platform/edge_encoding.h"

namespace quillet {
namespace {

// The evidence of a text under the standard language; lost is the number of characters reported
// lost on the way there, and a nonzero count lowers the evidence.
double Evidence(const char* utf8, int lost = 0) {
  return ScoreNaturalness(StandardLanguage(), GbkFromUtf8(utf8), lost).evidence;
}

TEST(NaturalnessTest, RealTextIsPlausibleAndItsEncodingsAndMisreadingsAreNot) {
  for (const char* natural : {"中文", "今天天气很好，我们一起去公园散步吧。", "密码", "Hello world",
                              "Please send me the report.", "繁體中文"}) {
    EXPECT_TRUE(ScoreNaturalness(StandardLanguage(), GbkFromUtf8(natural)).plausible) << natural;
  }
  for (const char* noise : {"%D6%D0%CE%C4", "JUU0JUI4JUFEJUU2JTk2JTg3", "5Lit5paH", "xK9fQ2pL7",
                            "涓枃", "笢恅", "&#20013;&#25991;", "\\u4e2d\\u6587",
                            "3f9a0c7e5d21b4a8", "鍩庡競鐨勪氦閫氳", "BF,7A,3C,"}) {
    EXPECT_FALSE(ScoreNaturalness(StandardLanguage(), GbkFromUtf8(noise)).plausible) << noise;
  }
}

TEST(NaturalnessTest, WeighsTheThingsTheGuessHasToTellApart) {
  EXPECT_GT(Evidence("中文"), Evidence("笢恅"));          // the right reading over BIG5's
  EXPECT_EQ(Evidence("繁體中文"), Evidence("繁体中文"));  // either script alike
  EXPECT_GT(Evidence("a 中 b"), Evidence("a &#20013; b"));
  EXPECT_GT(Evidence("beef"), Evidence("\xBE\xEF"));  // an English word over its hex decoding
  EXPECT_GT(Evidence("中文"), Evidence("中文", 1));   // a lost character costs
  EXPECT_GT(Evidence("中文"), Evidence("中\x01文"));
  // Each step that led to a text costs a little.
  EXPECT_GT(ScoreNaturalness(StandardLanguage(), GbkFromUtf8("中文"), 0, 0).evidence,
            ScoreNaturalness(StandardLanguage(), GbkFromUtf8("中文"), 0, 1).evidence);
  const Naturalness n = ScoreNaturalness(StandardLanguage(), GbkFromUtf8("中文"));
  EXPECT_GT(n.score, 0.5);
  EXPECT_LE(n.score, 1.0);
  // With nothing to read, the empty text is not plausible.
  EXPECT_EQ(ScoreNaturalness(StandardLanguage(), Text()).plausible, false);
}

}  // namespace
}  // namespace quillet
