/*
 * Tests RunReport, which reads the test text and writes a header, then each row's result followed
 * by its label line, to a window or a sink. An empty text shows a message and runs no transform. A
 * sink may stop the run early but still gets its end call. In-out rows change the text that later
 * rows see, which is how rows 2 and 8 clean it. A run started from inside PumpEvents completes
 * before the interrupted one goes on. The remaining cases pin exact results per row, the effect of
 * an RC4 key, and that a second run repeats the first.
 */
#include "report/run_report.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/edge_encoding.h"
#include "report/fake_window.h"
#include "test_support.h"
#include "text/pump_events.h"
#include "text/text_operations.h"
#include "transforms/base64_encode.h"
#include "transforms/rc4_encrypt.h"
#include "transforms/url_gbk.h"

namespace quillet {
namespace {

// The label lines as they read; the table holds them as GBK.
const char* const kLabelsUtf8[] = {
    "  RC4加密\r\n",
    "  RC4解密\r\n",
    "  URL编码GBK\r\n",
    "  URL解码GBK\r\n",
    "  简体到繁体\r\n",
    "  繁体到简体\r\n",
    "  BASE64编码\r\n",
    "  BASE64解码\r\n",
    "  BIG5到繁体\r\n",
    "  BIG5到简体\r\n",
    "  繁体到BIG5\r\n",
    "  简体到BIG5\r\n",
    "  Ansi到Utf8\r\n",
    "  Utf8到Ansi\r\n",
    "  usc2到ansi\r\n",
    "  ansi到usc2\r\n",
    "  URL编码UTF8\r\n",
    "  URL解码UTF8\r\n",
    "  Ansi到Unicode_文本型\r\n",
    "  Unicode到Ansi_文本型\r\n",
    "  ASCII到Unicode\r\n",
    "  编码_Unicode到Utf8\r\n",
    "  Utf8到Unicode\r\n",
    "  Ansi到Unicode\r\n",
    "  Unicode到Ansi\r\n",
    "  gb2312到utf8\r\n",
    "  utf8到gb2312 \r\n",
};

// The labels are compared in GBK by converting the UTF-8 table, and each row's number must equal
// its 1-based position.
TEST(RunReportTest, TheTextsAreTheDesignedOnes) {
  EXPECT_EQ(Text(kReportHeader), GbkFromUtf8("      Quillet 写软件找Marrowby\r\n"));
  EXPECT_EQ(Text(kEmptyTextMessage), GbkFromUtf8("请输入测试文本！！"));
  EXPECT_EQ(Text(kMessageTitle), Text("Marrowby"));
  const auto rows = StandardReportRows();
  ASSERT_EQ(rows.size(), std::size(kLabelsUtf8));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].number, static_cast<int>(i + 1));
    // LabelLine adds the two leading spaces and the CR LF around the bare label.
    EXPECT_EQ(LabelLine(rows[i].number, rows[i].label), GbkFromUtf8(kLabelsUtf8[i]))
        << "row " << i + 1;
  }
}

TEST(RunReportTest, AppendsOneResultAndLabelLinePerRowInOrder) {
  FakeWindow window("ab");
  RunReport(window);
  // One piece for each of the 27 standard rows.
  ASSERT_EQ(window.appends.size(), 27u);
  // The box holds the header first, then each piece appended in row order.
  std::string expected(kReportHeader);
  for (std::size_t i = 0; i < window.appends.size(); ++i) {
    const ReportRow& row = StandardReportRows()[i];
    const Text label = LabelLine(row.number, row.label);
    const Text& piece = window.appends[i];
    ASSERT_TRUE(piece.View().ends_with(label.View())) << "row " << i + 1;
    expected += piece.View();
  }
  EXPECT_EQ(window.box, expected);
  EXPECT_TRUE(window.messages.empty());
  std::size_t line_breaks = 0;
  for (std::size_t at = window.box.find("\r\n"); at != std::string::npos;
       at = window.box.find("\r\n", at + 2)) {
    ++line_breaks;
  }
  // 28 counts one CR LF in the header and one in each of the 27 label lines.
  EXPECT_EQ(line_breaks, 28u);  // no result of "ab" holds one
  // The last label keeps its trailing space before the CR LF.
  EXPECT_TRUE(window.box.ends_with("gb2312 \r\n"));
}

// Records what a run hands a sink, in order.
class RecordingSink : public ReportSink {
 public:
  // Each call becomes one string, so the whole sequence can be compared at once.
  void BeginReport(const Text& header, const Text& text) override {
    calls.push_back("begin " + Str(header) + " " + Str(text));
  }
  void AddRow(int number, std::string_view label, Text result) override {
    calls.push_back(std::to_string(number) + " " + std::string(label) + " " + Str(result));
  }
  void ShowMessageBox(const Text& text, const Text& title) override {
    calls.push_back("message " + Str(text) + " " + Str(title));
  }
  void EndReport() override { calls.push_back("end"); }

  std::vector<std::string> calls;

 private:
  // Copies the text's bytes unchanged, so GBK labels and results compare byte for byte.
  static std::string Str(const Text& text) { return std::string(text.View()); }
};

TEST(RunReportTest, ASinkGetsEachRowsNumberBareLabelAndResultBetweenBeginAndEnd) {
  FakeWindow window("ab");
  RunReport(window);
  RecordingSink sink;
  RunReport("ab", sink);
  // 29 is the begin call, the 27 rows and the end call.
  ASSERT_EQ(sink.calls.size(), 29u);
  EXPECT_EQ(sink.calls.front(), "begin " + std::string(kReportHeader) + " ab");
  EXPECT_EQ(sink.calls.back(), "end");
  for (std::size_t i = 0; i < 27; ++i) {
    const ReportRow& row = StandardReportRows()[i];
    // The text layout is the result, then the label line.
    const std::string_view piece = window.appends[i].View();
    // The sink's result must equal the result part of the window's piece for the same row.
    const std::string result(
        piece.substr(0, piece.size() - LabelLine(row.number, row.label).View().size()));
    EXPECT_EQ(sink.calls[i + 1], std::to_string(i + 1) + " " + row.label + " " + result);
  }
  // Row 2's result for "ab" is "u", as in the worked example, and it follows the label exactly as
  // the table stores it.
  EXPECT_EQ(sink.calls[2], "2 RC4\xBD\xE2\xC3\xDC u");  // the bare label: no spaces, no CR LF

  RecordingSink empty;
  // An empty text still gets a begin call and an end call, with the message between them and no
  // rows.
  RunReport(Text(), empty);
  EXPECT_EQ(empty.calls, (std::vector<std::string>{
                             "begin " + std::string(kReportHeader) + " ",
                             "message " + std::string(kEmptyTextMessage) + " Marrowby", "end"}));
}

// Stops the run once it has taken rows_wanted rows.
class StoppingSink : public RecordingSink {
 public:
  explicit StoppingSink(std::size_t rows_wanted) : rows_wanted_(rows_wanted) {}
  // Checked before each row. With rows_wanted 1, the begin makes the size 1, so row 1 runs; then
  // the size is 2 and the run stops.
  bool GoesOn() override { return calls.size() < rows_wanted_ + 1; }  // the begin counts

 private:
  std::size_t rows_wanted_;
};

TEST(RunReportTest, ASinkThatStopsTheRunKeepsItsRowsAndStillEndsIt) {
  for (const std::size_t wanted : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
    StoppingSink sink(wanted);
    int transforms_run = 0;
    std::vector<ReportRow> rows(StandardReportRows().begin(), StandardReportRows().end());
    for (ReportRow& row : rows) {
      // Wraps each transform to count calls, keeping a copy of the original to call through.
      row.transform = [&transforms_run, inner = row.transform](Text& source) {
        ++transforms_run;
        return inner(source);
      };
    }
    RunReport("ab", sink, rows);
    // The rows taken plus the begin call and the end call; with 0 wanted, only those two.
    ASSERT_EQ(sink.calls.size(), wanted + 2) << wanted;
    EXPECT_EQ(sink.calls.back(), "end");
    EXPECT_EQ(transforms_run, static_cast<int>(wanted)) << "a row after the stop was worked out";
    if (wanted > 0) {
      EXPECT_EQ(sink.calls[1].substr(0, 2), "1 ");
    }
  }
}

TEST(RunReportTest, AnEmptyTextShowsTheMessageAndRunsNoTransform) {
  // Static so the lambda can reach it without a capture.
  static int transform_calls = 0;
  const ReportRow rows[] = {{1, "one", [](Text&) {
                               ++transform_calls;
                               return Text("x");
                             }}};
  FakeWindow window;
  // The old content must go: afterwards the box holds only the header.
  window.box = "what the box held before";
  RunReport(window, rows);
  EXPECT_EQ(window.box, kReportHeader);
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].text, Text(kEmptyTextMessage));
  EXPECT_EQ(window.messages[0].title, Text("Marrowby"));
  EXPECT_EQ(transform_calls, 0);
  EXPECT_TRUE(window.appends.empty());
}

// A single space is not an empty text. Row 2 rewrites the text in place and returns an empty
// result, so its piece is only its label line, and row 3 sees "_x_".
TEST(RunReportTest, ASpaceIsNotEmptyAndEachRowSeesWhatTheRowsBeforeLeft) {
  const ReportRow rows[] = {
      {1, "|1", [](Text& s) { return TextJoin("[", s, "]"); }},
      {2, "|2",
       [](Text& s) {
         s = TextSubstitute(s, " ", "_");  // an in-out row, like RC4 and Base64 decoding
         return Text();
       }},
      {3, "|3", [](Text& s) { return TextJoin("[", s, "]"); }},
  };
  FakeWindow window(" x ");
  RunReport(window, rows);
  EXPECT_EQ(window.box, std::string(kReportHeader) + "[ x ]  |1\r\n  |2\r\n[_x_]  |3\r\n");
  EXPECT_EQ(window.sets, 2);   // emptied, then the header
  EXPECT_EQ(window.reads, 2);  // once to check, once for the run
}

// A run that a click starts from inside PumpEvents, as the window's event loop would.
struct NestedClick {
  // State for the pump hook, whose callback captures nothing and so reaches the window and rows
  // through a static.
  FakeWindow* window;
  std::span<const ReportRow> rows;
  bool clicked = false;
};

TEST(RunReportTest, ANestedRunAppendsItsWholeReportBeforeTheInterruptedRunGoesOn) {
  // Static so the capture-free hook callback can read it.
  static NestedClick click;
  const ReportRow rows[] = {
      {1, "|1", [](Text& s) { return s; }},
      {2, "|2",
       [](Text& s) {
         s = TextJoin(s, "!");
         PumpEvents();
         return s;
       }},
      {3, "|3", [](Text& s) { return s; }},
  };
  FakeWindow window("outer");
  click = {&window, rows};
  // Fires from inside row 2's PumpEvents. The clicked flag keeps the nested run's own row 2 from
  // starting a third run.
  const PumpEventsHook previous = SetPumpEventsHook({[](void*) {
    if (click.clicked) return;
    click.clicked = true;
    // The nested run reads the window's source again, while the outer run keeps the text it had
    // already read, "outer!" after row 2.
    click.window->source = "inner";  // the user typed before clicking again
    RunReport(*click.window, click.rows);
  }});
  RunReport(window, rows);
  // Restores the earlier hook so later tests run without the click.
  SetPumpEventsHook(previous);

  const std::string header(kReportHeader);
  // The nested run empties the box and writes its header, which removes the outer run's row 1. The
  // outer run then appends its rows 2 and 3 after the nested run's report.
  EXPECT_EQ(window.box,
            header +
                "inner  |1\r\ninner!  |2\r\ninner!  |3\r\n"  // the nested run, complete
                "outer!  |2\r\nouter!  |3\r\n");             // then the rest of the outer one
}

// The standard rows 1 to 8, then a row that shows the test text it receives.
std::vector<ReportRow> FirstEightRowsAndAProbe() {
  // Keeps rows 1 to 8 with their numbers, so row 9 shows the text as rows 2 and 8 left it.
  const auto standard = StandardReportRows();
  std::vector<ReportRow> rows(standard.begin(), standard.begin() + 8);
  rows.push_back({9, "|probe", [](Text& s) { return TextJoin("[", s, "]"); }});
  return rows;
}

// Each case gives the typed text, the text rows 3 to 8 see after row 2 takes out commas, and the
// text rows 9 on see after row 8 takes out spaces and CR LF. For example, "x,y z" becomes "xy z"
// and then "xyz". A space alone ends as an empty text, and the byte pair A1 A1 goes with the
// spaces.
TEST(RunReportTest, RowsTwoAndEightLeaveACleanedTestTextForTheRowsAfterThem) {
  struct Case {
    const char* text;
    const char* rows_3_to_8;
    const char* rows_9_on;
  };
  for (const Case& c :
       {Case{" ", " ", ""}, Case{"x,y z", "xy z", "xyz"}, Case{"x\r\ny", "x\r\ny", "xy"},
        Case{"1, 2,\xA1\xA1"
             "3",
             "1 2\xA1\xA1"
             "3",
             "123"},
        Case{"100\x80,", "100\x80", "100\x80"}}) {
    FakeWindow window(c.text);
    RunReport(window, FirstEightRowsAndAProbe());
    ASSERT_EQ(window.appends.size(), 9u);
    // Gives row n's result by cutting the label line's length off its piece.
    const auto row = [&window](std::size_t n) {  // the result, without its label line
      const Text& piece = window.appends[n - 1];
      const ReportRow& standard = StandardReportRows()[n - 1];
      return TextPrefix(piece,
                        piece.Length() - TextLen(LabelLine(standard.number, standard.label)));
    };
    // Row 1 runs on the text as typed, with the empty key the standard rows use.
    EXPECT_EQ(row(1), Rc4Encrypt(c.text, "")) << Hex(c.text);  // rows 1 and 2: as typed
    EXPECT_EQ(row(3), UrlEncodeGbk(c.rows_3_to_8)) << Hex(c.text);
    EXPECT_EQ(row(7), Base64Encode(BytesFromText(c.rows_3_to_8))) << Hex(c.text);
    EXPECT_EQ(window.appends[8], TextJoin("[", c.rows_9_on, "]  |probe\r\n")) << Hex(c.text);
  }
}

// One exact row for each transform, on the text the row sees: after row 8, the cleaned one.
TEST(RunReportTest, EachRowGivesItsTransformOfTheTextItSees) {
  struct Case {
    const char* text;
    std::size_t row;
    const char* result;
  };
  for (const Case& c : {
           Case{"\xB2\xE2\xCA\xD4", 5, "\x9C\x79\xD4\x87"},  // 测试: 測試
           Case{"\x9C\x79\xD4\x87", 6, "\xB2\xE2\xCA\xD4"},  // and back
           Case{"x,y z", 9, "xyz"},
           Case{"\xC1\x63\xC5\xE9", 10, "\xB7\xB1\xCC\xE5"},          // 繁體 in BIG5: 繁体
           Case{"\xBC\xF2\xCC\xE5", 12, "\xC2\xB2\xC5\xE9"},          // 简体: 簡體 in BIG5
           Case{"\xD6\xD0", 13, "\xE4\xB8\xAD"},                      // 中 in UTF-8
           Case{"\xE4\xB8\xAD\xE6\x96\x87", 14, "\xD6\xD0\xCE\xC4"},  // 中文 back from UTF-8
           Case{"%u4E2D", 15, "\xD6\xD0"},
           Case{"\xD6\xD0", 16, "%u4E2D"},
           Case{"&#20013", 20, "\xD6\xD0"},
           Case{"ab", 22, "\xE6\x89\xA1"},            // 61 62 read as the unit 6261, in UTF-8
           Case{"\xD6\xD0", 23, "\xFD\xFF\xFD\xFF"},  // no UTF-8: two U+FFFD
           Case{"ab", 25, "\x92\x4C"},                // the unit 6261 in GBK
           Case{"x,y z", 17, "%78%79%7A"},
           Case{"x,y z", 19, "&#120&#121&#122"},
           Case{"x,y z", 26, "xyz"},
           Case{"\xD6\xD0\xCE\xC4", 11, "\xA4\xA4\xA4\xE5"},
           Case{"\xD6\xD0\xCE\xC4", 17, "%E4%B8%AD%E6%96%87"},
           Case{"\xD6\xD0\xCE\xC4", 19, "&#20013&#25991"},
           Case{"\xD6\xD0\xCE\xC4", 24, "\x2D\x4E\x87\x65"},
           Case{"1, 2,\xA1\xA1"
                "3",
                18, "123"},
           Case{"1, 2,\xA1\xA1"
                "3",
                19, "&#49&#50&#51"},
           Case{"1, 2,\xA1\xA1"
                "3",
                21, "1"},  // UTF-16 shown up to its first zero byte
           Case{"1, 2,\xA1\xA1"
                "3",
                27, "123"},
       }) {
    // Runs the whole report on the case's text and compares only the chosen row's piece with its
    // result and label line.
    FakeWindow window(c.text);
    RunReport(window);
    ASSERT_EQ(window.appends.size(), 27u);
    EXPECT_EQ(window.appends[c.row - 1],
              TextJoin(c.result,
                       LabelLine(static_cast<int>(c.row), StandardReportRows()[c.row - 1].label)))
        << Hex(c.text) << ", row " << c.row;
  }
}

TEST(RunReportTest, TheWorkedExampleOfTheFirstRows) {
  FakeWindow window("ab");
  RunReport(window);
  ASSERT_EQ(window.appends.size(), 27u);
  // Each cipher byte is written as two hex digits and a comma. "a" (0x61) gives BF, so the first
  // keystream byte under the empty key is 0xDE.
  EXPECT_EQ(window.appends[0], GbkFromUtf8("BF,7A,  RC4加密\r\n"));
  // Row 2 reads "ab" as the single byte 0xAB; XOR with the same first keystream byte 0xDE gives
  // 0x75, "u".
  EXPECT_EQ(window.appends[1], GbkFromUtf8("u  RC4解密\r\n"));
  EXPECT_EQ(window.appends[2], GbkFromUtf8("%61%62  URL编码GBK\r\n"));
  EXPECT_EQ(window.appends[3], GbkFromUtf8("ab  URL解码GBK\r\n"));
  // With one byte short of a group of 3, the zero byte added to fill it turns the last character
  // into "=".
  EXPECT_EQ(window.appends[6], GbkFromUtf8("YWI=  BASE64编码\r\n"));
  // Row 8 decodes "ab" as one group: a=26, b=27, and the two positions past the end read as 0.
  // 26*4|27/16 gives 0x69 ("i") and 27*16 gives 0xB0 in its low byte; the third byte is zero, and
  // the expected piece holds only the first two.
  EXPECT_EQ(window.appends[7], TextJoin("i\xB0", GbkFromUtf8("  BASE64解码\r\n")));
}

// A key changes what rows 1 and 2 compute, but row 2 still takes the commas out of the text the
// same way, so every later row is unchanged.
TEST(RunReportTest, AnRc4KeyChangesRowsOneAndTwoAndNothingElse) {
  FakeWindow standard("ab,BF");
  RunReport(standard);
  FakeWindow keyed("ab,BF");
  RunReport(keyed, ReportRowsWithRc4Key("Key"));
  ASSERT_EQ(keyed.appends.size(), 27u);
  const auto result = [](const FakeWindow& window, std::size_t row) {
    const std::string_view piece = window.appends[row - 1].View();
    return Text(piece.substr(0, piece.find("  ")));
  };
  EXPECT_EQ(result(keyed, 1), Rc4Encrypt("ab,BF", "Key"));
  EXPECT_NE(result(keyed, 1), result(standard, 1));
  // Row 2 reads the text as a list and deciphers it under the key.
  FakeWindow round_trip(Rc4Encrypt("hi", "Key"));
  RunReport(round_trip, ReportRowsWithRc4Key("Key"));
  EXPECT_EQ(result(round_trip, 2), Text("hi"));
  // The rows after them see the same cleaned text as without a key.
  for (std::size_t row = 3; row <= 27; ++row) {
    EXPECT_EQ(keyed.appends[row - 1], standard.appends[row - 1]) << "row " << row;
  }
  FakeWindow empty_key("ab");
  // An empty key gives the same report as the standard rows.
  RunReport(empty_key, ReportRowsWithRc4Key(Text()));
  FakeWindow no_key("ab");
  RunReport(no_key);
  EXPECT_EQ(empty_key.box, no_key.box);
}

// The second run starts by emptying the box and sets up the cipher afresh, so it neither adds to
// nor differs from the first report.
TEST(RunReportTest, RunningTwiceGivesTheSameReport) {
  FakeWindow window("x,y z");
  RunReport(window);
  const std::string first = window.box;
  RunReport(window);
  EXPECT_EQ(window.box, first);
}

}  // namespace
}  // namespace quillet
