/*
 * Checks ReadsNaturally against the standard language data. Chinese and English prose passes,
 * while encoded forms, mojibake and the empty text fail. Texts go in either converted to GBK or as
 * UTF-8 views, and only a leading part of a long text decides the verdict.
 */
#include "guess/score/reads_naturally.h"

#include <gtest/gtest.h>

#include <string>

#include "guess/test_language.h"
#include "platform/edge_encoding.h"

namespace quillet {
namespace {

TEST(ReadsNaturallyTest, ProseDoesAndEncodingsDoNot) {
  for (const char* prose :
       {"中文", "今天天气很好，我们去公园散步吧。", "繁體中文的句子讀起來也很自然。",
        "The quick brown fox jumps over the lazy dog."}) {
    EXPECT_TRUE(ReadsNaturally(StandardLanguage(), GbkFromUtf8(prose))) << prose;
  }
  // The empty string is among the texts that must fail.
  for (const char* encoded : {"", "%D6%D0%CE%C4", "JUU0JUI4JUFEJUU2JTk2JTg3", "BF,7A,",
                              "&#20013;&#25991;", "%u4E2D%u6587", "涓枃"}) {
    EXPECT_FALSE(ReadsNaturally(StandardLanguage(), GbkFromUtf8(encoded))) << encoded;
  }
}

// The typed text is judged in Unicode: what GBK lacks does not turn prose into question marks.
TEST(ReadsNaturallyTest, UnicodeAsTyped) {
  EXPECT_TRUE(
      ReadsNaturally(StandardLanguage(), std::string_view("今天天气很好，我们去公园散步吧😀。")));
  EXPECT_TRUE(ReadsNaturally(StandardLanguage(),
                             std::string_view("We met at the café for lunch — it was lovely.")));
  EXPECT_FALSE(ReadsNaturally(StandardLanguage(), std::string_view("ä¸­æ–‡æµ‹è¯•")));
}

TEST(ReadsNaturallyTest, TheStartDecides) {
  const std::string sentence = "今天天气很好，我们去公园散步吧。";
  std::string prose;
  while (prose.size() < 8192) prose += sentence;
  std::string noise;
  while (noise.size() < 1 << 20) noise += "BF,7A,C3,";
  // Prose ahead of a megabyte of comma-separated hex pairs passes, and the same noise ahead of the
  // prose fails, so the noise past the start is never weighed.
  EXPECT_TRUE(ReadsNaturally(StandardLanguage(), GbkFromUtf8(prose + noise)));
  EXPECT_FALSE(ReadsNaturally(StandardLanguage(), GbkFromUtf8(noise + prose)));
}

}  // namespace
}  // namespace quillet
