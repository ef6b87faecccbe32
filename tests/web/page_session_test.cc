/*
 * Tests PageSession, which loads language data from bytes and answers guess and apply-steps
 * requests as JSON strings. Each guess is compared with the report tool's --guess --json output
 * for the same text and options. The window's answer and summary are then recomputed from the
 * returned candidates with AnswerOf and GuessSummary. The tests also apply named step lists, run
 * RC4 with and without a key, and check how unusable or truncated language data shows as an error
 * while the report still runs.
 */
#include "web/page_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <optional>

#include "cli/report_tool.h"
#include "guess/test_language.h"
#include "guess/view/guess_words.h"

namespace quillet {
namespace {

// Reads the whole file in binary mode. A file that cannot be opened gives an empty string, which
// the session treats as unusable data.
std::string LanguageDataBytes() {
  std::ifstream file(QUILLET_TEST_LANGUAGE_DATA, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// quillet-report --guess --json with the same data, as the desktop runs it, with these options.
nlohmann::json CommandLineGuess(std::string_view text, std::vector<std::string_view> options) {
  StringOutput out;
  StringOutput errors;
  std::vector<std::string_view> arguments = {"--guess", "--json"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  // The "--" comes before the text so that a text beginning with "-" is not read as an option.
  arguments.insert(arguments.end(), {"--", text});
  // The factory supplies StandardGuessContext, the same context the session's answer and summary
  // are checked against below.
  RunReportTool(arguments, stdin, out, errors, [] { return StandardGuessContext(); });
  return nlohmann::json::parse(out.Bytes());
}

TEST(PageSessionTest, GuessesAsTheCommandLineDoesAndNamesTheWindowsAnswer) {
  const PageSession session(LanguageDataBytes());
  EXPECT_EQ(session.LanguageError(), "");
  struct Case {
    std::string text;
    PageEncoding encoding;
    std::string key;
    // top is the candidate limit given to PageGuessJson; the case with 2 passes --top=2 to the
    // command line to match.
    std::size_t top;
    std::vector<std::string_view> options;
  };
  const std::vector<Case> cases = {
      {"%D6%D0%CE%C4", PageEncoding::kUtf8, "", 5, {}},
      {"JUU0JUI4JUFEJUU2JTk2JTg3", PageEncoding::kUtf8, "", 5, {}},
      {"涓枃", PageEncoding::kUtf8, "", 5, {}},
      {"中文 ab,c", PageEncoding::kUtf8, "", 5, {}},
      {"", PageEncoding::kUtf8, "", 5, {}},
      {"5Lit5paH", PageEncoding::kUtf8, "", 2, {"--top=2"}},
      {"q7Zx", PageEncoding::kUtf8, "", 5, {}},
      {"https://example.com/s?q=%E4%B8%AD%E6%96%87&x=1", PageEncoding::kUtf8, "", 5, {}},
      {"\xD6\xD0\xCE\xC4\x81", PageEncoding::kGbk, "", 5, {"--encoding=gbk"}},
      {"3D,4F,B9,45,", PageEncoding::kUtf8, "Key", 5, {"--key=Key"}},
  };
  for (const Case& c : cases) {
    const nlohmann::json shown =
        nlohmann::json::parse(session.PageGuessJson(c.text, c.encoding, c.key, c.top));
    // Only the "guess" member is compared with the command line; "answer" and "summary" are
    // checked separately below.
    EXPECT_EQ(shown["guess"], CommandLineGuess(c.text, c.options)) << c.text;
    // The window's status line says the same answer.
    std::vector<Candidate> candidates;
    // Rebuilds each Candidate from the JSON fields result, score, plausible and steps, which are
    // the inputs AnswerOf and GuessSummary take.
    for (const nlohmann::json& candidate : shown["guess"]["candidates"]) {
      Candidate made;
      made.text = candidate["result"];
      made.score = candidate["score"];
      made.plausible = candidate["plausible"];
      for (const nlohmann::json& step : candidate["steps"]) made.steps.push_back(step);
      candidates.push_back(made);
    }
    const std::string text = shown["guess"]["text"];
    const std::optional<std::size_t> answer = AnswerOf(StandardGuessContext(), text, candidates);
    // A null "answer" stands for no answer and must match an empty optional.
    EXPECT_EQ(
        shown["answer"].is_null() ? std::nullopt : std::optional<std::size_t>(shown["answer"]),
        answer)
        << c.text;
    EXPECT_EQ(shown["summary"], GuessSummary(StandardGuessContext(), text, candidates)) << c.text;
  }
}

TEST(PageSessionTest, AppliesACandidatesStepsToANewText) {
  const PageSession session(LanguageDataBytes());
  const auto applied = [&](std::string_view names, std::string_view text,
                           std::string_view key = {}) {
    // Step names are given one per line, separated by newlines.
    return nlohmann::json::parse(session.ApplyStepsJson(names, text, key));
  };
  EXPECT_EQ(applied("URL解码GBK", "%D6%D0%CE%C4")["result"], "中文");
  EXPECT_EQ(applied("BASE64解码\nURL解码UTF8", "JUU0JUI4JUFEJUU2JTk2JTg3")["result"], "中文");
  // No step: the text as it stands.
  EXPECT_EQ(applied("", "ab")["result"], "ab");
  // A name that is not a step is reported under "unknown".
  EXPECT_EQ(applied("URL解码GBK\n不是步骤", "ab")["unknown"], "不是步骤");
  // RC4 under the key the page was given.
  EXPECT_EQ(applied("RC4解密", "3D,4F,B9,45,", "Key")["result"], "中文");
  // Without the key, the same step and text must not give the keyed result.
  EXPECT_NE(applied("RC4解密", "3D,4F,B9,45,")["result"], "中文");
}

TEST(PageSessionTest, WithoutUsableLanguageDataTheReportRunsUnmarkedAndTheGuessSaysWhy) {
  for (const char* data : {"", "GIF89a", "QUILLANG"}) {
    const PageSession session(data);
    EXPECT_TRUE(session.LanguageError().starts_with("language.dat: ")) << session.LanguageError();
    // With unusable data, both JSON calls return empty strings. The report still runs all 27 rows,
    // none of them marked.
    EXPECT_EQ(session.PageGuessJson("%D6%D0%CE%C4", PageEncoding::kUtf8, "", 5), "");
    EXPECT_EQ(session.ApplyStepsJson("URL解码GBK", "%D6%D0%CE%C4"), "");
    PageReport report = session.NewReport();
    report.Run("%D6%D0%CE%C4", PageEncoding::kUtf8,
               [](const PageRow& row) { EXPECT_FALSE(row.marked); });
    EXPECT_EQ(report.Rows().size(), 27u);
  }
  // Half of the real data must also be refused.
  std::string truncated = LanguageDataBytes();
  truncated.resize(truncated.size() / 2);
  EXPECT_NE(PageSession(truncated).LanguageError(), "");
}

}  // namespace
}  // namespace quillet
