#include "guess/guess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "guess/test_language.h"
#include "platform/edge_encoding.h"
#include "transforms/base64_encode.h"

namespace quillet {
namespace {

std::string StepsOf(const Candidate& c) {
  std::string steps;
  for (const Text& step : c.steps) steps += (steps.empty() ? "" : " > ") + Utf8FromGbk(step);
  return steps;
}

TEST(GuessTest, PeelsTheLayersOffAndPutsTheOriginalFirst) {
  struct Case {
    const char* input;
    const char* result;
    const char* steps;
    bool plausible = true;
  };
  for (const Case& c : {
           Case{"JUU0JUI4JUFEJUU2JTk2JTg3", "中文", "BASE64解码 > URL解码UTF8"},
           Case{"%D6%D0%CE%C4", "中文", "URL解码GBK"},
           Case{"涓枃", "中文", "Utf8到Ansi补字"},
           Case{"中文", "中文", ""},
           Case{"Hello world", "Hello world", ""},
           Case{"&amp;#20013;&amp;#25991;", "中文", "HTML实体解码 > HTML实体解码"},
           // An escape that ends the text; one character is too little to be sure of.
           Case{"%u4E2D", "中", "usc2到ansi", false},
       }) {
    const std::vector<Candidate> candidates =
        GuessOriginal(StandardGuessContext(), GbkFromUtf8(c.input));
    ASSERT_FALSE(candidates.empty()) << c.input;
    EXPECT_EQ(Utf8FromGbk(candidates[0].result), c.result) << c.input;
    EXPECT_EQ(StepsOf(candidates[0]), c.steps) << c.input;
    EXPECT_EQ(candidates[0].plausible, c.plausible) << c.input;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
      EXPECT_LE(candidates[i].score, candidates[i - 1].score) << c.input;
    }
  }
}

TEST(GuessTest, NoiseHasNoPlausibleCandidate) {
  for (const char* noise : {"xK9fQ2pLm3Zt", "3f9a0c7e5d21b4a8c6e0f1d2", "q83xMzQ1LjkwA5e+",
                            "\xD8\xA4\x81\x47\xFA\xFE\x9C\xB3"}) {
    const std::vector<Candidate> candidates = GuessOriginal(StandardGuessContext(), Text(noise));
    ASSERT_FALSE(candidates.empty());
    EXPECT_FALSE(candidates[0].plausible) << noise << ": " << Utf8FromGbk(candidates[0].result);
  }
}

TEST(GuessTest, TheTextAsItStandsIsAlwaysLookedAtAndTopLimitsTheAnswer) {
  const Text text = GbkFromUtf8("JUU0JUI4JUFEJUU2JTk2JTg3");
  const std::vector<Decoding> decodings = PeelLayers(StandardGuessContext(), text);
  ASSERT_FALSE(decodings.empty());
  EXPECT_EQ(decodings[0].text, text);
  EXPECT_TRUE(decodings[0].steps.empty());
  GuessLimits limits;
  limits.top = 2;
  EXPECT_EQ(GuessOriginal(StandardGuessContext(), text, limits).size(), 2u);
}

TEST(GuessTest, EachDistinctTextIsOneCandidate) {
  GuessLimits limits;
  limits.top = 1000;
  // BASE64解码 and BASE64解码UTF8 both give abc: one candidate, by the fewer steps first found.
  const std::vector<Candidate> candidates =
      GuessOriginal(StandardGuessContext(), Text("YWJj"), limits);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(std::count_if(candidates.begin(), candidates.end(),
                          [](const Candidate& c) { return c.result == Text("abc"); }),
            1);
  EXPECT_EQ(std::count_if(candidates.begin(), candidates.end(),
                          [](const Candidate& c) { return c.result == Text("YWJj"); }),
            1);
}

TEST(GuessTest, TheSearchIsBoundedWhateverTheText) {
  // Decodes to itself after a layer or two, grows no further; every layer of a Base64 tower.
  std::string percent;
  for (int i = 0; i < 100000; ++i) percent += "%25";
  Text tower = GbkFromUtf8("中文");
  for (int i = 0; i < 8; ++i) tower = Base64Encode(BytesFromText(tower));
  for (const Text& text : {Text(percent), tower, Text(std::string(100000, 'A'))}) {
    GuessLimits limits;
    const std::vector<Decoding> decodings = PeelLayers(StandardGuessContext(), text, limits);
    std::size_t bytes = 0;
    for (const Decoding& d : decodings) {
      bytes += d.text.View().size();
      EXPECT_LE(d.steps.size(), static_cast<std::size_t>(limits.max_depth));
    }
    EXPECT_LE(decodings.size(), limits.max_texts);
    EXPECT_LE(bytes, std::max<std::size_t>(1 << 20, limits.max_bytes_factor * text.View().size()));
  }
}

}  // namespace
}  // namespace quillet
