/*
 * Runs the report tool end to end on argument lists, with standard input held in a temporary
 * stream, and captures its exit status and the bytes it writes to standard output and standard
 * error. The tests cover the text report in UTF-8 or GBK, JSON output, --lines with and without
 * threads, --guess, --rows, --key, --list, --steps and --version. They also cover the messages
 * about empty texts, zero bytes, characters GBK lacks and input that is not UTF-8. Status 0 is
 * success, 1 an empty text and 2 a bad command line.
 */
#include "cli/report_tool.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "guess/search/step_names.h"
#include "guess/test_language.h"
#include "platform/edge_encoding.h"
#include "report/run_report.h"
#include "temporary_stream.h"
#include "transforms/rc4_encrypt.h"

namespace quillet {
namespace {

// The exit status of one run, and the raw bytes it wrote to standard output and standard error.
struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// Standard input is empty unless given; the guess context comes from a lambda that builds the
// standard one.
ToolRun RunTool(std::vector<std::string_view> arguments, std::string_view input = "") {
  const TemporaryStream in(input);
  StringOutput out;
  StringOutput err;
  const int status =
      RunReportTool(arguments, in.File(), out, err, [] { return StandardGuessContext(); });
  return {status, out.Bytes(), err.Bytes()};
}

// The first line of a UTF-8 report; output under --encoding=gbk starts with kReportHeader instead.
constexpr char kHeaderUtf8[] = "      Quillet 写软件找Marrowby\r\n";

TEST(ReportToolTest, PrintsTheReportOfTheTextInEitherEncoding) {
  const ToolRun gbk = RunTool({"--encoding=gbk", "ab"});
  EXPECT_EQ(gbk.status, 0);
  EXPECT_TRUE(gbk.err.empty());
  EXPECT_TRUE(gbk.out.starts_with(kReportHeader));
  // Every report line ends in CR LF, and the output follows the chosen encoding: the same last
  // label comes out as GBK bytes here and as UTF-8 below.
  EXPECT_TRUE(gbk.out.ends_with("  utf8\xB5\xBDgb2312 \r\n"));

  const ToolRun utf8 = RunTool({"ab"});
  EXPECT_EQ(utf8.status, 0);
  EXPECT_TRUE(utf8.out.starts_with(kHeaderUtf8));
  EXPECT_TRUE(utf8.out.ends_with("  utf8到gb2312 \r\n"));
  EXPECT_EQ(RunTool({"--encoding", "utf-8", "ab"}).out, utf8.out);
}

// Text given as an argument or piped in is made GBK before the report, so both ways give the same
// output.
TEST(ReportToolTest, TurnsTheInputIntoGbkAsTheWindowDoes) {
  // Row 3 shows the GBK bytes of the test text.
  const ToolRun piped = RunTool({}, "中文\n");
  EXPECT_NE(piped.out.find("\r\n%D6%D0%CE%C4  URL编码GBK\r\n"), std::string::npos);
  EXPECT_EQ(RunTool({"中文"}).out, piped.out);
  // A character GBK lacks becomes "?", which row 3 shows as %3F after %61.
  EXPECT_NE(RunTool({"a😀"}).out.find("\r\n%61%3F  URL编码GBK"), std::string::npos);
  EXPECT_NE(RunTool({"--encoding=gbk", "\xD6\xD0"}).out.find("\r\n%D6%D0  URL\xB1\xE0"),
            std::string::npos);
  // Bytes that are not GBK show as U+FFFD: row 4 decodes "%81" into a lone lead byte.
  EXPECT_NE(RunTool({"%81"}).out.find("\r\n\xEF\xBF\xBD  URL解码GBK"), std::string::npos);
}

// An empty text, whether an empty argument, a lone line break or no input at all, prints only the
// header and writes the message to standard error, then exits with 1. With --encoding=gbk both the
// header and the message are GBK.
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
  // Only one trailing LF or CR LF is removed. A second line break, a lone CR or a space leaves a
  // text that is not empty, so the status is 0.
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
  // After "--", "-x" is a text and not an unknown option.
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
    // A bad command line prints nothing to standard output, only its complaint on standard error.
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.status, 2) << c.complaint;
    EXPECT_TRUE(run.out.empty()) << c.complaint;
    EXPECT_NE(run.err.find(c.complaint), std::string::npos) << run.err;
  }
}

// Reads the output as one JSON object per line; each line is parsed on its own, so an object
// broken across lines would throw.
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
  // Each JSON row must appear in the text report as its result, two spaces and its label, at the
  // start of a line.
  for (const nlohmann::json& row : objects[0]["rows"]) {
    const std::string line =
        row["result"].get<std::string>() + "  " + row["label"].get<std::string>();
    EXPECT_NE(text.find("\n" + line), std::string::npos) << line;
  }

  // In JSON form an empty text is silent on standard error and gives an empty rows array, but
  // still exits with 1.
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
  // text_bytes is the hex of each line after its break is cut, so the CR of "ab\r\n" is gone and
  // only 6162 is left.
  EXPECT_EQ(objects[0]["text_bytes"], "6162");
  EXPECT_EQ(objects[1]["text_bytes"], "d6d0cec4");
  EXPECT_EQ(objects[2]["text_bytes"], "59574a6a");

  // The text form: the reports one after the other; an empty line makes the status 1.
  const ToolRun text = RunTool({"--lines", "--encoding=gbk"}, "ab\n\nx,y");
  // The empty second line prints just the header and makes the status 1, yet the line after it is
  // still reported.
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.out, RunTool({"--encoding=gbk", "ab"}).out + kReportHeader +
                          RunTool({"--encoding=gbk", "x,y"}).out);
  // The message names the line, in the output's encoding as the message is.
  EXPECT_EQ(text.err, "quillet-report: line 2: " + std::string(kEmptyTextMessage) + "\n");

  // No input under --lines means no lines rather than an empty text: nothing is printed and the
  // status is 0.
  const ToolRun none = RunTool({"--lines"}, "");
  EXPECT_EQ(none.status, 0);
  EXPECT_TRUE(none.out.empty());
}

// Lines worked on by threads come out as one thread gives them, messages included: empty lines,
// a zero byte, input that is no UTF-8 (the hint once), characters GBK lacks, a line too long to
// wait in memory, and enough lines for several batches.
TEST(ReportToolTest, JobsGiveTheSameBytesAsOneThread) {
  static constexpr char kFirstLines[] = "ab\n\n中文\nc\0d\n\xD6\xD0\n😀x\n\xD6\xD0\n";
  std::string input(kFirstLines, sizeof kFirstLines - 1);
  input += std::string(70 << 10, 'a') + "%E4%B8%AD\n";
  for (int i = 0; i < 300; ++i)
    input += (i % 7 == 0 ? "" : "%E4%B8%AD " + std::to_string(i)) + "\n";
  input += "YWJj";  // the last line without a line break
  // Each mode runs with one thread and with three, and both runs must match byte for byte in
  // status, output and standard error.
  for (const std::vector<std::string_view>& mode : std::vector<std::vector<std::string_view>>{
           {}, {"--json"}, {"--guess"}, {"--guess", "--json"}, {"--encoding=gbk"}}) {
    std::vector<std::string_view> one = mode;
    one.insert(one.end(), {"--lines", "--jobs=1"});
    std::vector<std::string_view> three = mode;
    three.insert(three.end(), {"--lines", "--jobs=3"});
    const ToolRun serial = RunTool(one, input);
    const ToolRun threaded = RunTool(three, input);
    EXPECT_EQ(serial.status, 1);  // empty lines
    EXPECT_EQ(threaded.status, serial.status);
    EXPECT_EQ(threaded.out, serial.out);
    EXPECT_EQ(threaded.err, serial.err);
  }
  // Each line that is not UTF-8 is named, and the hint given with the first.
  const ToolRun threaded = RunTool({"--lines", "--jobs=2"}, input);
  // The --encoding=gbk hint follows only the first line that is not UTF-8; later ones end their
  // sentence without it.
  EXPECT_NE(threaded.err.find("line 5 is not UTF-8, and its malformed bytes became \"?\"; if"),
            std::string::npos)
      << threaded.err;
  EXPECT_NE(threaded.err.find("line 7 is not UTF-8, and its malformed bytes became \"?\"\n"),
            std::string::npos)
      << threaded.err;
}

TEST(ReportToolTest, AZeroByteEndsTheTextAndSaysWhere) {
  // The zero at index 2, byte 3 counting from 1, ends the text, so the report is that of "ab" and
  // standard error says where the cut was.
  const ToolRun whole = RunTool({}, std::string("ab\0cd\n", 6));
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.out, RunTool({"ab"}).out);
  EXPECT_NE(whole.err.find("zero byte at byte 3"), std::string::npos) << whole.err;
  EXPECT_NE(whole.err.find("the rest is not part of it"), std::string::npos) << whole.err;

  // Under --lines the cut is per line: "c\0d" keeps "c", hex 63, and the message names both the
  // line and the byte within it.
  const ToolRun lines = RunTool({"--lines", "--json"}, std::string("ab\nc\0d\n", 7));
  EXPECT_EQ(lines.status, 0);
  const std::vector<nlohmann::json> objects = JsonLines(lines.out);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[1]["text_bytes"], "63");
  EXPECT_NE(lines.err.find("line 2 holds a zero byte at byte 2"), std::string::npos) << lines.err;
}

TEST(ReportToolTest, GuessGivesTheCandidatesBestFirstAsTextOrJson) {
  // Five candidates come back by default, best first, each listing the steps that led to it in
  // order.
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
  // Each guess block is three lines: the score and steps, the result, and a blank. So --top=2
  // gives six line breaks.
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 6);  // two blocks
  EXPECT_NE(RunTool({"--guess", "中文"}).out.find("原文\n中文\n"), std::string::npos);

  // An empty line still yields an object, with no candidates and the empty-text message inside it.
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

// The text report's row of a number: its result and label line.
std::string RowOf(const std::string& report, int row) {
  // Skips the header's CR LF, then jumps past each earlier row's label line in turn, so a result
  // spanning several lines stays whole. The wanted row runs from there to the end of its own label
  // line.
  std::size_t start = report.find("\r\n") + 2;
  for (int k = 1; k < row; ++k) {
    const ReportRow& before = StandardReportRows()[static_cast<std::size_t>(k - 1)];
    start = report.find(Utf8FromGbk(LabelLine(before.number, before.label)), start) +
            Utf8FromGbk(LabelLine(before.number, before.label)).size();
  }
  const ReportRow& it = StandardReportRows()[static_cast<std::size_t>(row - 1)];
  const std::string label = Utf8FromGbk(LabelLine(it.number, it.label));
  return report.substr(start, report.find(label, start) + label.size() - start);
}

TEST(ReportToolTest, RowsShowTheHeaderAndThoseRowsAsTheWholeReportHasThem) {
  const ToolRun four = RunTool({"--rows=4", "%D6%D0%CE%C4"});
  EXPECT_EQ(four.status, 0);
  EXPECT_EQ(four.out, std::string(kHeaderUtf8) + "中文  URL解码GBK\r\n");
  // Rows after 2 and 8 see the text those rows cleaned, shown or not.
  for (const char* text : {"x,y z",
                           "1, 2,\xE3\x80\x80"
                           "3",
                           "YW Jj"}) {
    // Picking rows must not change results: the picked rows equal the same rows cut from the whole
    // report, in report order whatever order they were asked in.
    const std::string whole = RunTool({text}).out;
    EXPECT_EQ(RunTool({"--rows=27,9,3-4", text}).out,
              kHeaderUtf8 + RowOf(whole, 3) + RowOf(whole, 4) + RowOf(whole, 9) + RowOf(whole, 27))
        << text;
  }
  const nlohmann::json json =
      nlohmann::json::parse(RunTool({"--json", "--rows=8,13-14", "YWJj"}).out);
  ASSERT_EQ(json["rows"].size(), 3u);
  // JSON rows carry their numbers, so row 8 comes first and row 14 third.
  EXPECT_EQ(json["rows"][0]["row"], 8);
  EXPECT_EQ(json["rows"][0]["result"], "abc");
  EXPECT_EQ(json["rows"][2]["row"], 14);
  // Each line of --lines, an empty one too.
  const ToolRun lines = RunTool({"--lines", "--rows=4"}, "%41\n\n%42\n");
  EXPECT_EQ(lines.status, 1);
  EXPECT_EQ(lines.out, std::string(kHeaderUtf8) + "A  URL解码GBK\r\n" + kHeaderUtf8 + kHeaderUtf8 +
                           "B  URL解码GBK\r\n");
}

TEST(ReportToolTest, AKeyEnciphersRowsOneAndTwoAndTheGuessesRc4Step) {
  const ToolRun keyed = RunTool({"--key=Key", "--rows=1", "ab"});
  EXPECT_EQ(keyed.status, 0);
  // The expected row is the RC4 output of "ab" under "Key", read as GBK and written as UTF-8.
  EXPECT_EQ(keyed.out, kHeaderUtf8 + Utf8FromGbk(Rc4Encrypt("ab", "Key")) + "  RC4加密\r\n");
  EXPECT_NE(keyed.out, RunTool({"--rows=1", "ab"}).out);
  // The rest of the report is as without a key, and the empty key is the default.
  EXPECT_EQ(RunTool({"--key=Key", "--rows=3-27", "ab"}).out, RunTool({"--rows=3-27", "ab"}).out);
  EXPECT_EQ(RunTool({"--key=", "ab"}).out, RunTool({"ab"}).out);
  // The key is given in the input's encoding: 中 in UTF-8 or in GBK is the same key.
  EXPECT_EQ(RunTool({"--key=中", "--rows=1", "ab"}).out,
            Utf8FromGbk(Text(RunTool({"--encoding=gbk", "--key=\xD6\xD0", "--rows=1", "ab"}).out)));

  // Enciphers the GBK form of 中文 with "Key". Only a guess given that key finds 中文, through the RC4
  // decryption step alone.
  const std::string list = Utf8FromGbk(Rc4Encrypt(GbkFromUtf8("中文"), "Key"));
  const nlohmann::json guess =
      nlohmann::json::parse(RunTool({"--guess", "--json", "--key=Key", list}).out);
  EXPECT_EQ(guess["candidates"][0]["result"], "中文");
  EXPECT_EQ(guess["candidates"][0]["steps"], nlohmann::json({"RC4解密"}));
  const nlohmann::json unkeyed = nlohmann::json::parse(RunTool({"--guess", "--json", list}).out);
  EXPECT_NE(unkeyed["candidates"][0]["result"], "中文");
}

TEST(ReportToolTest, ListGivesTheRowsAndTheGuesssSteps) {
  const ToolRun text = RunTool({"--list"});
  EXPECT_EQ(text.status, 0);
  // The text list right-aligns row numbers in four columns and indents the guess's step names by
  // six spaces, with no number.
  EXPECT_NE(text.out.find("   1  RC4加密\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("  27  utf8到gb2312\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("      BASE64URL解码UTF8\n"), std::string::npos) << text.out;

  const nlohmann::json json = nlohmann::json::parse(RunTool({"--list", "--json"}).out);
  ASSERT_EQ(json["rows"].size(), 27u);
  for (std::size_t i = 0; i < 27; ++i) {
    EXPECT_EQ(json["rows"][i]["row"], i + 1);
    EXPECT_EQ(json["rows"][i]["label"], Utf8FromGbk(StandardReportRows()[i].label));
  }
  // The JSON steps must match StepNames in both count and order.
  const std::vector<std::string> steps = StepNames();
  ASSERT_EQ(json["steps"].size(), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(json["steps"][i], steps[i]);
}

TEST(ReportToolTest, SaysWhichCharactersBecameQuestionMarksAndWhenTheInputIsNoUtf8) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string input;
    std::string said;  // empty: nothing on standard error
  };
  // The count covers every "?", but each character is named once: 😀 appears twice among the three.
  for (const Case& c : {
           Case{{"a😀b한😀"},
                "",
                "quillet-report: 3 characters that GBK lacks became \"?\": "
                "😀 U+1F600, 한 U+D55C\n"},
           Case{{}, "한\n", "quillet-report: 1 character that GBK lacks became \"?\": 한 U+D55C\n"},
           Case{{"中文 a? €"}, "", ""},
           Case{{"--encoding=gbk", "\xAA\xFF"}, "", ""},
           Case{{}, "\xD6\xD0\xCE\xC4\n", "--encoding=gbk"},
           Case{{"--json"}, "\xD6\xD0", "--encoding=gbk"},
           Case{{"--lines"},
                "ok\n한\n\xD6\xD0\n\xCE\xC4\n",
                "quillet-report: line 2: 1 character that GBK lacks became \"?\": 한 U+D55C\n"
                "quillet-report: line 3 is not UTF-8, and its malformed bytes became \"?\"; if "
                "the input is GBK, give --encoding=gbk\n"  // the hint once
                "quillet-report: line 4 is not UTF-8, and its malformed bytes became \"?\"\n"},
       }) {
    const ToolRun run = RunTool(c.arguments, c.input);
    EXPECT_EQ(run.status, 0);
    // A said value that starts with the tool's name must be all of standard error; any other
    // non-empty one only has to appear in it.
    if (c.said.empty() || c.said.starts_with("quillet-report:")) {
      EXPECT_EQ(run.err, c.said);
    } else {
      EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
  }
  // Ten characters GBK lacks: the message names the first eight, 😇 being the eighth, then ends
  // with "...".
  const std::vector<std::string_view> many(1, std::string_view("😀😁😂😃😄😅😆😇😈😉"));
  EXPECT_NE(RunTool(many).err.find("😇 U+1F607 ...\n"), std::string::npos)
      << "the first eight, then an ellipsis";
}

TEST(ReportToolTest, EachLineHasItsGuessBlocksAnEmptyOneToo) {
  const ToolRun run = RunTool({"--guess", "--lines", "--top=1"}, "ab\n\n1tDOxA==\n");
  EXPECT_EQ(run.status, 1);
  // Three blocks of three lines each. The empty line's block shows a 0.00 score for the unchanged
  // text and an empty result.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 9) << run.out;
  EXPECT_NE(run.out.find("\nab\n\n0.00  原文\n\n\n0."), std::string::npos) << run.out;
  EXPECT_TRUE(run.out.ends_with("BASE64解码\n中文\n\n")) << run.out;
  EXPECT_EQ(run.err, "quillet-report: line 2: 请输入测试文本！！\n");
}

TEST(ReportToolTest, StepsDecodeEachTextWithTheChainTheGuessFound) {
  // The chain --guess found for one text of a kind, taken to the others, line by line; a text
  // not in the chain's form comes out as it is.
  const ToolRun lines = RunTool({"--steps=BASE64解码,URL解码UTF8", "--lines"},
                                "JUU0JUI4JUFEJUU2JTk2JTg3\nJUU2JUI1JThCJUU4JUFGJTk1\n\nplain\n");
  // The empty third line comes out empty and the status stays 0, so --steps does not fail on an
  // empty text the way the report does.
  EXPECT_EQ(lines.status, 0);
  EXPECT_EQ(lines.out, "中文\n测试\n\nplain\n");
  EXPECT_EQ(lines.err, "");

  const ToolRun json = RunTool({"--steps=BASE64解码UTF8", "--json"}, "5Lit");
  // JSON gives the decoded text and its bytes in hex.
  EXPECT_EQ(json.out, "{\"text\":\"中\",\"bytes\":\"e4b8ad\"}\n");
  // With --encoding=gbk the names, the text and the result are GBK.
  const ToolRun gbk = RunTool({"--encoding=gbk", "--steps=URL\xBD\xE2\xC2\xEBGBK"}, "%D6%D0");
  EXPECT_EQ(gbk.out, "\xD6\xD0\n");
  // The key goes to the RC4 step as to the guess's.
  const std::string enciphered = Utf8FromGbk(Rc4Encrypt(GbkFromUtf8("中文"), "k"));
  // --key supplies the key for the RC4 decryption step.
  EXPECT_EQ(RunTool({"--steps=RC4解密", "--key=k", enciphered}).out, "中文\n");

  // Unknown step names, an empty --steps, and --steps combined with --guess or --rows are all
  // command-line errors with status 2.
  for (const auto& [arguments, said] :
       std::vector<std::pair<std::vector<std::string_view>, std::string>>{
           {{"--steps=BASE64解码,nope", "ab"}, "unknown step 'nope' (--list lists them)"},
           {{"--steps=", "ab"}, "--steps needs a value"},
           {{"--steps=BASE64解码", "--guess", "ab"}, "--guess does not go with --steps"},
           {{"--steps=BASE64解码", "--rows=1", "ab"}, "--rows does not go with --steps"},
       }) {
    const ToolRun bad = RunTool(arguments);
    EXPECT_EQ(bad.status, 2) << said;
    EXPECT_NE(bad.err.find(said), std::string::npos) << bad.err;
  }
}

TEST(ReportToolTest, VersionPrintsTheProjectsVersion) {
  const ToolRun version = RunTool({"--version"});
  EXPECT_EQ(version.status, 0);
  // QUILLET_VERSION joins the adjacent string literals, so it must expand to a string literal.
  EXPECT_EQ(version.out, "quillet-report " QUILLET_VERSION "\n");
}

}  // namespace
}  // namespace quillet
