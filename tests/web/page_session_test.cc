#include "web/page_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/report_tool.h"
#include "guess/test_language.h"

namespace quillet {
namespace {

std::string LanguageDataBytes() {
  std::ifstream file(QUILLET_TEST_LANGUAGE_DATA, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// quillet-report --guess --json with the same data, as the desktop runs it.
std::string CommandLineGuess(std::string_view typed, std::string_view top) {
  StringOutput out;
  StringOutput errors;
  const std::string top_option = "--top=" + std::string(top);
  const std::vector<std::string_view> arguments = {"--guess", "--json", top_option, "--", typed};
  RunReportTool(arguments, stdin, out, errors, [] { return StandardGuessContext(); });
  return out.Bytes();
}

TEST(PageSessionTest, GuessesAsTheCommandLineDoes) {
  const PageSession session(LanguageDataBytes());
  EXPECT_EQ(session.LanguageError(), "");
  for (const char* typed : {"%D6%D0%CE%C4", "JUU0JUI4JUFEJUU2JTk2JTg3", "涓枃", "中文 ab,c", ""}) {
    EXPECT_EQ(session.GuessJson(typed, 5), CommandLineGuess(typed, "5")) << typed;
  }
  EXPECT_EQ(session.GuessJson("5Lit5paH", 2), CommandLineGuess("5Lit5paH", "2"));
}

TEST(PageSessionTest, WithoutUsableLanguageDataTheReportRunsUnmarkedAndTheGuessSaysWhy) {
  for (const char* data : {"", "GIF89a", "QUILLANG"}) {
    const PageSession session(data);
    EXPECT_TRUE(session.LanguageError().starts_with("language.dat: ")) << session.LanguageError();
    EXPECT_EQ(session.GuessJson("%D6%D0%CE%C4", 5), "");
    PageReport report = session.NewReport();
    report.Run("%D6%D0%CE%C4", [](const PageRow& row) { EXPECT_FALSE(row.marked); });
    EXPECT_EQ(report.Rows().size(), 27u);
  }
  std::string truncated = LanguageDataBytes();
  truncated.resize(truncated.size() / 2);
  EXPECT_NE(PageSession(truncated).LanguageError(), "");
}

}  // namespace
}  // namespace quillet
