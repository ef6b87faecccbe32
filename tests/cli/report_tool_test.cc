#include "cli/report_tool.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "guess/test_language.h"
#include "report/run_report.h"

namespace quillet {
namespace {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

std::string ReadBack(std::FILE* stream) {
  std::rewind(stream);
  std::string bytes;
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) bytes.append(buffer, count);
  std::fclose(stream);
  return bytes;
}

ToolRun RunTool(std::vector<std::string_view> arguments, std::string_view input = "") {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  const int status = RunReportTool(arguments, in, out, err, [] { return StandardGuessContext(); });
  std::fclose(in);
  return {status, ReadBack(out), ReadBack(err)};
}

constexpr char kHeaderUtf8[] = "      Quillet 写软件找Marrowby\r\n";

TEST(ReportToolTest, PrintsTheReportOfTheTextInEitherEncoding) {
  const ToolRun gbk = RunTool({"--encoding=gbk", "ab"});
  EXPECT_EQ(gbk.status, 0);
  EXPECT_TRUE(gbk.err.empty());
  EXPECT_TRUE(gbk.out.starts_with(kReportHeader));
  EXPECT_TRUE(gbk.out.ends_with("  utf8\xB5\xBDgb2312 \r\n"));

  const ToolRun utf8 = RunTool({"ab"});
  EXPECT_EQ(utf8.status, 0);
  EXPECT_TRUE(utf8.out.starts_with(kHeaderUtf8));
  EXPECT_TRUE(utf8.out.ends_with("  utf8到gb2312 \r\n"));
  EXPECT_EQ(RunTool({"--encoding", "utf-8", "ab"}).out, utf8.out);
}

TEST(ReportToolTest, TurnsTheInputIntoGbkAsTheWindowDoes) {
  // Row 3 shows the GBK bytes of the test text.
  const ToolRun piped = RunTool({}, "中文\n");
  EXPECT_NE(piped.out.find("\r\n%D6%D0%CE%C4  URL编码GBK\r\n"), std::string::npos);
  EXPECT_EQ(RunTool({"中文"}).out, piped.out);
  EXPECT_NE(RunTool({"a😀"}).out.find("\r\n%61%3F  URL编码GBK"), std::string::npos);
  EXPECT_NE(RunTool({"--encoding=gbk", "\xD6\xD0"}).out.find("\r\n%D6%D0  URL\xB1\xE0"),
            std::string::npos);
  // Bytes that are not GBK show as U+FFFD: row 4 decodes "%81" into a lone lead byte.
  EXPECT_NE(RunTool({"%81"}).out.find("\r\n\xEF\xBF\xBD  URL解码GBK"), std::string::npos);
}

TEST(ReportToolTest, AnEmptyTextPrintsTheHeaderAndTheMessageAndFails) {
  for (const ToolRun& run :
       {RunTool({""}), RunTool({}, "\n"), RunTool({}, "\r\n"), RunTool({}, "")}) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, kHeaderUtf8);
    EXPECT_EQ(run.err, "请输入测试文本！！\n");
  }
  const ToolRun gbk = RunTool({"--encoding=gbk", ""});
  EXPECT_EQ(gbk.out, kReportHeader);
  EXPECT_EQ(gbk.err, std::string(kEmptyTextMessage) + "\n");
}

TEST(ReportToolTest, StandardInputLosesOneTrailingLineBreakOnly) {
  struct Case {
    const char* input;
    int status;
  };
  for (const Case& c : {Case{"\n", 1}, Case{"\r\n", 1}, Case{"\n\n", 0}, Case{"\r\n\r\n", 0},
                        Case{"\r", 0}, Case{" ", 0}}) {
    EXPECT_EQ(RunTool({}, c.input).status, c.status) << c.input;
  }
}

TEST(ReportToolTest, HelpAndOptionsEndingWithDoubleDash) {
  const ToolRun help = RunTool({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: quillet-report"), std::string::npos);
  EXPECT_NE(help.out.find("--encoding=gbk"), std::string::npos);
  EXPECT_EQ(RunTool({"--", "-x"}).status, 0);
  EXPECT_EQ(RunTool({"-"}).status, 0);  // a lone dash is a text
}

TEST(ReportToolTest, ABadCommandLineSaysWhyAndExitsWithTwo) {
  struct Case {
    std::vector<std::string_view> arguments;
    const char* complaint;
  };
  for (const Case& c :
       {Case{{"--bogus"}, "unknown option '--bogus'"}, Case{{"-x", "ab"}, "unknown option '-x'"},
        Case{{"--encoding=latin1", "ab"}, "unknown encoding 'latin1'"},
        Case{{"--encoding"}, "--encoding needs a value"}, Case{{"a", "b"}, "more than one TEXT"}}) {
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.status, 2) << c.complaint;
    EXPECT_TRUE(run.out.empty()) << c.complaint;
    EXPECT_NE(run.err.find(c.complaint), std::string::npos) << run.err;
  }
}

std::vector<nlohmann::json> JsonLines(const std::string& out) {
  std::vector<nlohmann::json> objects;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) objects.push_back(nlohmann::json::parse(line));
  return objects;
}

TEST(ReportToolTest, JsonGivesTheRowsOfTheTextReport) {
  const ToolRun json = RunTool({"--json", "中文"});
  EXPECT_EQ(json.status, 0);
  EXPECT_TRUE(json.err.empty());
  const std::vector<nlohmann::json> objects = JsonLines(json.out);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]["text_bytes"], "d6d0cec4");
  ASSERT_EQ(objects[0]["rows"].size(), 27u);
  EXPECT_EQ(objects[0]["rows"][2]["result"], "%D6%D0%CE%C4");
  // Every row's result is the line of the text report in front of its label.
  const std::string text = RunTool({"中文"}).out;
  for (const nlohmann::json& row : objects[0]["rows"]) {
    const std::string line =
        row["result"].get<std::string>() + "  " + row["label"].get<std::string>();
    EXPECT_NE(text.find("\n" + line), std::string::npos) << line;
  }

  const ToolRun empty = RunTool({"--json", ""});
  EXPECT_EQ(empty.status, 1);
  EXPECT_TRUE(empty.err.empty());
  EXPECT_EQ(nlohmann::json::parse(empty.out)["rows"], nlohmann::json::array());
}

TEST(ReportToolTest, LinesGiveOneReportPerLineInOrder) {
  const ToolRun json = RunTool({"--json", "--lines"}, "ab\r\n中文\nYWJj\n");
  EXPECT_EQ(json.status, 0);
  const std::vector<nlohmann::json> objects = JsonLines(json.out);
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0]["text_bytes"], "6162");
  EXPECT_EQ(objects[1]["text_bytes"], "d6d0cec4");
  EXPECT_EQ(objects[2]["text_bytes"], "59574a6a");

  // The text form: the reports one after the other; an empty line makes the status 1.
  const ToolRun text = RunTool({"--lines", "--encoding=gbk"}, "ab\n\nx,y");
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.out, RunTool({"--encoding=gbk", "ab"}).out + kReportHeader +
                          RunTool({"--encoding=gbk", "x,y"}).out);
  EXPECT_EQ(text.err, std::string(kEmptyTextMessage) + "\n");

  const ToolRun none = RunTool({"--lines"}, "");
  EXPECT_EQ(none.status, 0);
  EXPECT_TRUE(none.out.empty());
}

TEST(ReportToolTest, AZeroByteEndsTheTextAndSaysWhere) {
  const ToolRun whole = RunTool({}, std::string("ab\0cd\n", 6));
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.out, RunTool({"ab"}).out);
  EXPECT_NE(whole.err.find("zero byte at byte 3"), std::string::npos) << whole.err;
  EXPECT_NE(whole.err.find("the rest is not part of it"), std::string::npos) << whole.err;

  const ToolRun lines = RunTool({"--lines", "--json"}, std::string("ab\nc\0d\n", 7));
  EXPECT_EQ(lines.status, 0);
  const std::vector<nlohmann::json> objects = JsonLines(lines.out);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[1]["text_bytes"], "63");
  EXPECT_NE(lines.err.find("line 2 holds a zero byte at byte 2"), std::string::npos) << lines.err;
}

TEST(ReportToolTest, GuessGivesTheCandidatesBestFirstAsTextOrJson) {
  const ToolRun json = RunTool({"--guess", "--json", "JUU0JUI4JUFEJUU2JTk2JTg3"});
  EXPECT_EQ(json.status, 0);
  const nlohmann::json guess = nlohmann::json::parse(json.out);
  EXPECT_EQ(guess["candidates"].size(), 5u);
  EXPECT_EQ(guess["candidates"][0]["result"], "中文");
  EXPECT_EQ(guess["candidates"][0]["steps"], nlohmann::json({"BASE64解码", "URL解码UTF8"}));

  const ToolRun text = RunTool({"--guess", "--top=2", "%D6%D0%CE%C4"});
  EXPECT_EQ(text.status, 0);
  EXPECT_TRUE(text.out.starts_with("0.")) << text.out;
  EXPECT_NE(text.out.find("可信  URL解码GBK\n中文\n\n"), std::string::npos) << text.out;
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 6);  // two blocks
  EXPECT_NE(RunTool({"--guess", "中文"}).out.find("原文\n中文\n"), std::string::npos);

  const ToolRun lines = RunTool({"--guess", "--lines", "--json", "--top=1"}, "5Lit5paH\n\n");
  EXPECT_EQ(lines.status, 1);  // the second line is empty
  const std::vector<nlohmann::json> objects = JsonLines(lines.out);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0]["candidates"][0]["result"], "中文");
  EXPECT_EQ(objects[1]["candidates"], nlohmann::json::array());
  EXPECT_EQ(objects[1]["message"], "请输入测试文本！！");

  const ToolRun empty = RunTool({"--guess", ""});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "请输入测试文本！！\n");
}

TEST(ReportToolTest, VersionPrintsTheProjectsVersion) {
  const ToolRun version = RunTool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "quillet-report " QUILLET_VERSION "\n");
}

}  // namespace
}  // namespace quillet
