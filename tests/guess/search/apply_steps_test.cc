/*
 * Checks StepChain, which StepChain::Named builds from step names. Fixed chains must decode sample
 * texts to known results. The steps of each candidate GuessOriginal returns must replay to that
 * candidate's text. An unknown name must make Named fail and report that name. Applied builds a
 * chain and applies it with the standard guess context.
 */
#include "guess/search/apply_steps.h"

#include <gtest/gtest.h>

#include "guess/guess.h"
#include "guess/test_language.h"

namespace quillet {
namespace {

std::string Applied(std::vector<std::string> names, std::string text) {
  const std::optional<StepChain> chain = StepChain::Named(names);
  EXPECT_TRUE(chain);
  // When Named fails, the EXPECT above records it, and the empty result keeps the caller's
  // comparison failing as well.
  return chain ? chain->Apply(StandardGuessContext(), std::move(text)) : "";
}

TEST(ApplyStepsTest, AChainTheGuessFoundDecodesOtherTexts) {
  // Each text put through the chain the guess found for another of its kind.
  struct Case {
    std::vector<std::string> steps;
    const char* text;
    const char* result;
    bool built = true;  // whether the build decompresses (the WebAssembly builds do not)
  };
  for (const Case& c : {
           Case{{"BASE64解码", "URL解码UTF8"}, "JUU2JUI1JThCJUU4JUFGJTk1", "测试"},
           Case{{"URL解码GBK"}, "%B2%E2%CA%D4", "测试"},
           Case{{"BASE64解码"}, "suLK1A==", "测试"},  // the row's reading: GBK
           Case{{"BASE64解码UTF8"}, "5rWL6K+V", "测试"},
           Case{{"BASE64解码", "gzip解压UTF8"},
                "H4sIAAAAAAACA3uyY+2zae3Ptna/WD8VAAB5s0gMAAAA",
                "中文测试",
                QUILLET_WITH_ZLIB},
           Case{{"URL解码UTF8", "末尾截断"}, "%E6%B5%8B%E8%AF", "测"},
           Case{{"Unicode转义解码"}, "\\u6d4b\\u8bd5", "测试"},
           Case{{"URL解码UTF8"}, "plain text", "plain text"},  // nothing in the form: as it is
           Case{{}, "as it stands", "as it stands"},
       }) {
    // Cases the build cannot run, such as gzip without zlib, are skipped rather than failed.
    if (c.built) {
      EXPECT_EQ(Applied(c.steps, c.text), c.result) << c.text;
    }
  }
}

TEST(ApplyStepsTest, EveryCandidatesStepsMakeAChainThatGivesItsText) {
  for (const char* text : {"JUU0JUI4JUFEJUU2JTk2JTg3", "5Lit5paH8J+YgA==", "ä¸­æ–‡",
                           "[-28, -72, -83, -26, -106, -121]", "Gur dhvpx oebja sbk"}) {
    for (const Candidate& c : GuessOriginal(StandardGuessContext(), text)) {
      const std::optional<StepChain> chain = StepChain::Named(c.steps);
      ASSERT_TRUE(chain) << text;
      // Only text candidates that lost no characters are compared; for files and lossy readings
      // only the chain's building is checked.
      if (c.file_type.empty() && c.lost == 0) {
        EXPECT_EQ(chain->Apply(StandardGuessContext(), text), c.text) << text;
      }
    }
  }
}

TEST(ApplyStepsTest, AnUnknownNameIsSaid) {
  std::string unknown;
  const std::vector<std::string> names = {"URL解码UTF8", "no such step"};
  // Named fills the optional out-parameter with the name it does not know.
  EXPECT_FALSE(StepChain::Named(names, &unknown));
  EXPECT_EQ(unknown, "no such step");
}

}  // namespace
}  // namespace quillet
