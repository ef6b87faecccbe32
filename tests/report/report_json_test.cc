/*
 * Tests the JSON report sink. Each report must be a single line that parses, giving the header,
 * the test text as UTF-8 and as lowercase hex, and one row per standard row. Each row's bytes must
 * equal the result part of the piece the text report appends for the same row. Also checks an
 * empty text, which gives no rows plus the message, and JsonString's escaping of any bytes.
 */
#include "report/report_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/edge_encoding.h"
#include "report/fake_window.h"
#include "report/run_report.h"
#include "test_support.h"

namespace quillet {
namespace {

// Gathers every piece the sink writes into one string, runs the report, optionally reports whether
// the message box was shown, then checks the single trailing newline before parsing.
nlohmann::json JsonReport(const Text& source, bool* showed_message = nullptr) {
  std::string written;
  JsonReportSink sink([&written](std::string_view piece) { written += piece; });
  RunReport(source, sink);
  if (showed_message) *showed_message = sink.ShowedMessage();
  EXPECT_TRUE(written.ends_with("}\n"));
  // The only newline must be the last character, so no piece may break the line.
  EXPECT_EQ(written.find('\n'), written.size() - 1);  // one line: JSON Lines take it as it is
  return nlohmann::json::parse(written);              // throws, failing the test, if invalid
}

TEST(ReportJsonTest, EachRowCarriesTheExactBytesOfTheTextReport) {
  for (const char* text : {
           "ab",
           "\xD6\xD0\xCE\xC4",
           "x,y z",
           "1, 2,\xA1\xA1"
           "3",
           "a\r\nb",  // separators the cleaning rows take out
           "\x81",
           "\x80\xFF",
           "\x81\x27;return 1;}//",  // not GBK; a literal's apostrophe
           "\"\\'</script>",
           "\x01\x1F\x7F\t",  // quotes, backslash, control bytes
           "%D6%D0%CE%C4",
           "JUU0JUI4JUFE",
           "&#20013;\\u4E2D",
       }) {
    // The same text through the window report gives the pieces the JSON rows are compared with.
    FakeWindow window(text);
    RunReport(window);
    // Starts true so the check below proves that JsonReport wrote false.
    bool showed_message = true;
    const nlohmann::json report = JsonReport(text, &showed_message);
    EXPECT_FALSE(showed_message);
    EXPECT_EQ(report["header"], "      Quillet 写软件找Marrowby");
    EXPECT_EQ(report["text"], Utf8FromGbk(text));
    EXPECT_EQ(report["text_bytes"], LowerHex(text));
    EXPECT_FALSE(report.contains("message"));
    ASSERT_EQ(report["rows"].size(), 27u) << Hex(text);
    for (std::size_t i = 0; i < 27; ++i) {
      const nlohmann::json& row = report["rows"][i];
      const ReportRow& standard = StandardReportRows()[i];
      const Text line = LabelLine(standard.number, standard.label);
      const std::string_view piece = window.appends[i].View();
      // Each appended piece is the result followed by its label line; cutting off the label line's
      // length leaves the result, e.g. "%61%62" for row 3 of "ab".
      const Text result(piece.substr(0, piece.size() - line.View().size()));
      EXPECT_EQ(row["row"], i + 1);
      EXPECT_EQ(row["label"], Utf8FromGbk(standard.label));
      // "bytes" keeps the result's exact GBK bytes, which the UTF-8 "result" field cannot always
      // show.
      EXPECT_EQ(row["bytes"], LowerHex(result.View())) << Hex(text) << ", row " << i + 1;
      EXPECT_EQ(row["result"], Utf8FromGbk(result)) << Hex(text) << ", row " << i + 1;
    }
  }
}

TEST(ReportJsonTest, AnEmptyTextHasNoRowsAndTheMessage) {
  // Starts false so the check below proves the sink recorded the message.
  bool showed_message = false;
  const nlohmann::json report = JsonReport(Text(), &showed_message);
  EXPECT_TRUE(showed_message);
  EXPECT_EQ(report["text"], "");
  EXPECT_EQ(report["text_bytes"], "");
  EXPECT_EQ(report["rows"], nlohmann::json::array());
  EXPECT_EQ(report["message"], "请输入测试文本！！");
}

TEST(ReportJsonTest, StringsAreValidJsonWhateverTheBytes) {
  EXPECT_EQ(JsonString("\x81"), "\"\xEF\xBF\xBD\"");  // a lone lead byte reads as U+FFFD
  EXPECT_EQ(JsonString("\"\\\x01"), R"("\"\\\u0001")");
  EXPECT_EQ(JsonString("a\x1F"), R"("a\u001f")");  // the last control character, alone
  EXPECT_EQ(JsonString("\xD6\xD0"), "\"中\"");
  EXPECT_EQ(LowerHex(std::string_view("\x00\xAB\xFF", 3)), "00abff");
}

}  // namespace
}  // namespace quillet
