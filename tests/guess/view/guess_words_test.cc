#include "guess/view/guess_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "guess/test_language.h"
#include "platform/edge_encoding.h"
#include "transforms/rc4_encrypt.h"

namespace quillet {
namespace {

Candidate Made(std::string text, std::vector<std::string> steps, double score, bool plausible,
               std::string file_type = "") {
  Candidate c;
  c.text = std::move(text);
  c.steps = std::move(steps);
  c.score = score;
  c.plausible = plausible;
  c.file_type = std::move(file_type);
  return c;
}

TEST(GuessWordsTest, WordsACandidatesStepsScoreAndResult) {
  const Candidate decoded = Made("中文", {"BASE64解码", "URL解码UTF8"}, 0.967, true);
  EXPECT_EQ(CandidateSteps(decoded), "BASE64解码 → URL解码UTF8");
  EXPECT_EQ(CandidateScore(decoded), "0.97 可信");
  EXPECT_EQ(CandidateResult(decoded), "中文");
  const Candidate original = Made("q7Zx", {}, 0.1, false);
  EXPECT_EQ(CandidateSteps(original), "原文");
  EXPECT_EQ(CandidateScore(original), "0.10");
  const Candidate file = Made("\x89PNG", {"BASE64解码"}, 0.9, true, "PNG image data, 1 x 1");
  EXPECT_EQ(CandidateResult(file), "[PNG image data, 1 x 1]");
}

TEST(GuessWordsTest, TheSummaryNamesTheAnswer) {
  const GuessContext& context = StandardGuessContext();
  EXPECT_EQ(GuessSummary(context, "", {}), "猜测：没有读来自然的结果");
  EXPECT_EQ(GuessSummary(context, "q7Zx", {Made("q7Zx", {}, 0.1, false)}),
            "猜测：没有读来自然的结果");
  EXPECT_EQ(GuessSummary(context, "q7Zx",
                         {Made("q7Zx", {}, 0.3, false), Made("中文", {"URL解码GBK"}, 0.934, true),
                          Made("中", {"URL解码UTF8"}, 0.5, true)}),
            "猜测：中文（URL解码GBK，0.93）");
  // One line, whatever the answer's length.
  const std::string long_answer = "第一行\n" + std::string(300, 'x');
  EXPECT_EQ(GuessSummary(context, "x", {Made(long_answer, {"BASE64解码"}, 0.99, true)}),
            "猜测：第一行 ⏎ " + std::string(194, 'x') + "…（BASE64解码，0.99）");
}

// The status line and the page give the same answer, by this rule.
TEST(GuessWordsTest, TheAnswerReadsNaturallyOrIsTheTextWithNaturalPiecesReadInPlace) {
  const GuessContext& context = StandardGuessContext();
  const std::string url = "https://example.com/s?q=%E4%B8%AD%E6%96%87&x=1";
  struct Case {
    std::string text;
    std::vector<Candidate> candidates;
    std::optional<std::size_t> answer;
  };
  const std::vector<Case> cases = {
      {"x", {}, std::nullopt},
      // The first that reads naturally, wherever it is.
      {"q7Zx", {Made("q7Zx", {}, 0.3, false), Made("中文", {"URL解码GBK"}, 0.9, true)}, 1},
      // An address whose query was read: it scores low as a whole, yet is the answer.
      {url, {Made("https://example.com/s?q=中文&x=1", {"URL解码UTF8"}, 0.18, false)}, 0},
      {"https://example.com/s?q=%E4%B8%AD%E6%96%87",
       {Made("https://example.com/s?q=中文", {"URL解码UTF8"}, 0.18, false)},
       0},
      // Only the best is taken so: what follows it is no answer when it is not.
      {url,
       {Made(url, {}, 0.2, false),
        Made("https://example.com/s?q=中文&x=1", {"URL解码UTF8"}, 0.18, false)},
       std::nullopt},
      // The whole text read as another layer: noise, whatever it shares with the text by chance.
      {"q7Zx", {Made("奎q", {"BASE64解码BIG5"}, 0.27, false)}, std::nullopt},
      {"5Lit5paH", {Made("中文", {"BASE64解码"}, 0.3, false)}, std::nullopt},
      {"中文q7Zx", {Made("中文奎", {"BASE64解码BIG5"}, 0.27, false)}, std::nullopt},
      // A piece read into ASCII, or into characters that read as nothing.
      {"a=YWJj&b=1", {Made("a=abc&b=1", {"BASE64解码"}, 0.2, false)}, std::nullopt},
      {"a=%E4%B8&b=1", {Made("a=涓&b=1", {"URL解码GBK"}, 0.2, false)}, std::nullopt},
      // A file is named by its type, not read.
      {"x=iVBORw0KGgo",
       {Made("x=\x89PNG", {"BASE64解码"}, 0.2, false, "PNG image data")},
       std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnswerOf(context, c.text, c.candidates), c.answer) << c.text;
  }
  // The guess itself on the address, as a window's run sees it.
  const RunFindings found = FindingsOfRun(context, {}, url, GbkFromUtf8(url), false);
  EXPECT_EQ(found.status.substr(0, found.status.find("（")),
            "猜测：https://example.com/s?q=中文&x=1");
}

TEST(GuessWordsTest, TheLossNamesTheFirstCharactersGbkLacks) {
  EXPECT_EQ(LossSummary(FindGbkLoss(u"abc", 5)), "");
  EXPECT_EQ(LossSummary(FindGbkLoss(u"a😀b한😀", 5)),
            "3 个字符 GBK 里没有，成了“?”：😀 U+1F600、한 U+D55C");
  EXPECT_EQ(LossSummary(FindGbkLoss(u"😀한\xD800", 2)),
            "3 个字符 GBK 里没有，成了“?”：😀 U+1F600、한 U+D55C、…");
  EXPECT_EQ(LossSummary(FindGbkLoss(u"\xD800", 2)), "1 个字符 GBK 里没有，成了“?”：\uFFFD U+D800");
}

TEST(GuessWordsTest, AListRowShowsTheStartOfAResultOnOneLine) {
  const std::string two_hundred(200, 'x');
  const std::vector<CandidateRow> rows = CandidateRows({
      Made("a\r\nb\nc", {"URL解码GBK"}, 0.5, true),
      Made(two_hundred, {}, 0.1, false),
      Made(two_hundred + "y", {}, 0.1, false),
      Made(std::string(199, 'x') + "\n", {}, 0.1, false),
      Made(std::string(199, 'x') + "中文", {}, 0.1, false),
      Made("\x89PNG", {"BASE64解码"}, 0.9, true, "PNG image data"),
  });
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].shown, "a ⏎ b ⏎ c");
  EXPECT_EQ(rows[0].result, "a\r\nb\nc");
  EXPECT_EQ(rows[0].test_text, "a\r\nb\nc");
  EXPECT_EQ(rows[0].steps, "URL解码GBK");
  EXPECT_EQ(rows[0].score, "0.50 可信");
  EXPECT_EQ(rows[1].shown, two_hundred);
  EXPECT_EQ(rows[2].shown, two_hundred + "…");
  EXPECT_EQ(rows[3].shown, std::string(199, 'x') + " …");
  EXPECT_EQ(rows[4].shown, std::string(199, 'x') + "中…");  // whole characters
  EXPECT_EQ(rows[5].shown, "[PNG image data]");
  EXPECT_FALSE(rows[5].test_text);  // a file is no text to test
}

TEST(GuessWordsTest, WhatARunFoundIsTheBestGuessAndWhatWasLost) {
  const GuessContext& context = StandardGuessContext();
  EXPECT_EQ(FindingsOfRun(context, {}, "", Text(), true).status, "");
  const RunFindings found =
      FindingsOfRun(context, {}, "%D6%D0%CE%C4", GbkFromUtf8("%D6%D0%CE%C4"), false);
  EXPECT_TRUE(found.status.starts_with("猜测：中文（URL解码GBK，0.")) << found.status;
  ASSERT_FALSE(found.candidates.empty());
  EXPECT_EQ(found.candidates[0].text, "中文");
  const RunFindings lost = FindingsOfRun(context, {}, "a😀b", GbkFromUtf8("a😀b"), false);
  EXPECT_TRUE(lost.status.starts_with("1 个字符 GBK 里没有，成了“?”：😀 U+1F600；猜测："))
      << lost.status;
  // Past a megabyte a text is guessed only when asked for.
  const std::string large((1 << 20) + 1, 'a');
  const RunFindings too_long = FindingsOfRun(context, {}, large, Text(large), false);
  EXPECT_EQ(too_long.status, "猜测：文本太长，点击此处猜测");
  EXPECT_TRUE(too_long.candidates.empty());
  // The window's key deciphers as the guess window's does.
  const std::string enciphered = Utf8FromGbk(Rc4Encrypt(GbkFromUtf8("中文测试"), "k"));
  GuessLimits keyed;
  keyed.rc4_key = "k";
  const RunFindings with_key =
      FindingsOfRun(context, keyed, enciphered, GbkFromUtf8(enciphered), false);
  EXPECT_TRUE(with_key.status.starts_with("猜测：中文测试（RC4解密")) << with_key.status;
}

}  // namespace
}  // namespace quillet
