/*
 * Tests PageReport, the page's row-by-row report of a test text, against the JSON that the
 * command-line report gives for the same input. JsonReport drives RunReport with a sink that
 * gathers the JSON, and StandardReport builds a PageReport over the standard rows and language
 * data. The tests compare each row's number, label, result bytes and shortened result. They also
 * check the callback order, the empty-text message, the marking of rows that read naturally, GBK
 * input, RC4 keys and lost characters, and that ResultStart cuts only at character ends.
 */
#include "web/page_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

#include "guess/test_language.h"
#include "platform/edge_encoding.h"
#include "random_texts.h"
#include "report/report_json.h"
#include "report/run_report.h"

namespace quillet {
namespace {

// The report as quillet-report --json gives it: of the typed text, or of GBK bytes as they
// stand (--encoding=gbk), with RC4's key (--key=).
nlohmann::json JsonReport(std::string_view text, PageEncoding encoding = PageEncoding::kUtf8,
                          std::string_view key = {}) {
  std::string json;
  // The sink can be called many times; pieces are appended, and the string is parsed only after
  // RunReport returns the whole document.
  JsonReportSink sink([&json](std::string_view piece) { json += piece; });
  const std::vector<ReportRow> rows =
      key.empty() ? std::vector<ReportRow>(StandardReportRows().begin(), StandardReportRows().end())
                  : ReportRowsWithRc4Key(GbkFromUtf8(key));
  // A UTF-8 text is converted to GBK before the report runs, while kGbk text is wrapped as bytes
  // unchanged. A key is likewise converted to GBK before the rows are built.
  RunReport(encoding == PageEncoding::kGbk ? Text(text) : GbkFromUtf8(text), sink, rows);
  return nlohmann::json::parse(json);
}

// Copies StandardReportRows into a fresh vector on each call. Language may be nullptr, which
// MarkedRows uses to run without language data.
PageReport StandardReport(const LanguageData* language = &StandardLanguage()) {
  return PageReport(
      language, std::vector<ReportRow>(StandardReportRows().begin(), StandardReportRows().end()));
}

TEST(PageReportTest, EveryRowIsTheReportsRowAsItComes) {
  for (const char* typed : {"ab", "中文 ab,c", "x\r\ny", "1, 2,　3", "%81%27", "100€", "a😀",
                            "gSc=", "'\\u4e2d%u6587\\"}) {
    const nlohmann::json expected = JsonReport(typed);
    PageReport report = StandardReport();
    std::vector<int> heard;
    // The callback checks that the row it gets is already the last kept row, so a listener may
    // read Rows() from inside the callback.
    report.Run(typed, PageEncoding::kUtf8, [&](const PageRow& row) {
      heard.push_back(row.number);
      EXPECT_EQ(&row, &report.Rows().back()) << "told of a row before it was kept";
    });
    ASSERT_EQ(report.Rows().size(), expected["rows"].size()) << typed;
    EXPECT_EQ(heard.size(), report.Rows().size());
    for (std::size_t i = 0; i < report.Rows().size(); ++i) {
      const PageRow& row = report.Rows()[i];
      const nlohmann::json& want = expected["rows"][i];
      EXPECT_EQ(heard[i], want["row"]) << typed;
      EXPECT_EQ(row.number, want["row"]) << typed;
      EXPECT_EQ(row.label, want["label"]) << typed;
      EXPECT_EQ(LowerHex(row.result.View()), want["bytes"]) << typed << " row " << row.number;
      // The page's shortened result must match the JSON "result", cut with the same kMaxLength.
      EXPECT_EQ(ResultStart(row.result, kMaxLength), want["result"]) << typed;
    }
    // For every non-empty text the message stays empty.
    EXPECT_TRUE(report.Message().empty());
  }
}

TEST(PageReportTest, AnEmptyTextGetsTheMessageAndNoRow) {
  PageReport report = StandardReport();
  report.Run("", PageEncoding::kUtf8,
             [](const PageRow&) { ADD_FAILURE() << "a row of an empty text"; });
  EXPECT_TRUE(report.Rows().empty());
  EXPECT_EQ(report.Message(), "请输入测试文本！！");
  // A new run starts afresh.
  report.Run("ab", PageEncoding::kUtf8, [](const PageRow&) {});
  // The second run replaces the empty run's state: all 27 standard rows come back and the message
  // is cleared.
  EXPECT_EQ(report.Rows().size(), 27u);
  EXPECT_TRUE(report.Message().empty());
  EXPECT_EQ(PageHeader(), "      Quillet 写软件找Marrowby");
}

// Runs the text and returns the numbers of the marked rows, in row order.
std::vector<int> MarkedRows(const LanguageData* language, std::string_view typed) {
  PageReport report = StandardReport(language);
  report.Run(typed, PageEncoding::kUtf8, [](const PageRow&) {});
  std::vector<int> marked;
  for (const PageRow& row : report.Rows()) {
    if (row.marked) marked.push_back(row.number);
  }
  return marked;
}

TEST(PageReportTest, MarksTheRowsThatReadNaturallyWhileTheTextDoesNot) {
  // Each encoded text yields exactly one marked row. The expected numbers depend on the order of
  // StandardReportRows.
  EXPECT_EQ(MarkedRows(&StandardLanguage(), "%D6%D0%CE%C4"), std::vector<int>{4});
  EXPECT_EQ(MarkedRows(&StandardLanguage(), "1tDOxA=="), std::vector<int>{8});
  EXPECT_EQ(MarkedRows(&StandardLanguage(), "%E4%B8%AD%E6%96%87"), std::vector<int>{18});
  // Text that reads naturally itself is no encoding to point at.
  EXPECT_TRUE(MarkedRows(&StandardLanguage(), "中文").empty());
  EXPECT_TRUE(MarkedRows(&StandardLanguage(), "Hello, world").empty());
  // Without language data nothing reads naturally.
  EXPECT_TRUE(MarkedRows(nullptr, "%D6%D0%CE%C4").empty());
}

// A file read as GBK is the test text as its bytes stand, and a key goes to the RC4 rows alone,
// as quillet-report --encoding=gbk and --key= take them; a typed text says what GBK lacked.
TEST(PageReportTest, GbkBytesAsTheyStandTheKeyAndWhatWasLost) {
  struct Case {
    std::string text;
    PageEncoding encoding;
    std::string key;
    std::string loss;
  };
  const std::vector<Case> cases = {
      {"\x81\x27\xD6\xD0\xFF\x80", PageEncoding::kGbk, "", ""},
      {"\xD6\xD0\xCE\xC4", PageEncoding::kGbk, "密钥", ""},
      {"中文 ab,c", PageEncoding::kUtf8, "Key", ""},
      {"a😀b한", PageEncoding::kUtf8, "", "2 个字符 GBK 里没有，成了“?”：😀 U+1F600、한 U+D55C"},
      // Bytes as they stand lose nothing, whatever they hold.
      {"a\xF0\x9F\x98\x80", PageEncoding::kGbk, "", ""},
  };
  for (const Case& c : cases) {
    const nlohmann::json expected = JsonReport(c.text, c.encoding, c.key);
    // The row list is chosen as JsonReport chooses it, so both sides run the same rows.
    PageReport report(&StandardLanguage(),
                      c.key.empty() ? std::vector<ReportRow>(StandardReportRows().begin(),
                                                             StandardReportRows().end())
                                    : ReportRowsWithRc4Key(GbkFromUtf8(c.key)));
    report.Run(c.text, c.encoding, [](const PageRow&) {});
    ASSERT_EQ(report.Rows().size(), expected["rows"].size()) << c.text;
    for (std::size_t i = 0; i < report.Rows().size(); ++i) {
      EXPECT_EQ(LowerHex(report.Rows()[i].result.View()), expected["rows"][i]["bytes"])
          << c.text << " row " << i + 1;
    }
    // Loss is empty unless a UTF-8 text holds characters GBK lacks. It then counts them and lists
    // each with its code point.
    EXPECT_EQ(report.Loss(), c.loss) << c.text;
  }
  // The key changes rows 1 and 2.
  EXPECT_NE(JsonReport("ab", PageEncoding::kUtf8, "Key")["rows"][0],
            JsonReport("ab", PageEncoding::kUtf8)["rows"][0]);
}

// For random byte texts and GBK texts, a cut at the full byte length must equal Utf8FromGbk of the
// whole text, and every shorter cut must be a prefix of it.
TEST(PageReportTest, TheStartOfAResultIsTheStartOfItsWholeUtf8) {
  std::mt19937 random(17);
  for (int n = 0; n < 300; ++n) {
    const Text text = n % 2 == 0 ? RandomBytesText(random, 40) : RandomGbkText(random, 20);
    // whole is the reference each cut is checked against.
    const std::string whole = Utf8FromGbk(text);
    EXPECT_EQ(ResultStart(text, text.View().size()), whole);
    for (std::size_t max = 0; max < text.View().size(); ++max) {
      const std::string start = ResultStart(text, max);
      ASSERT_TRUE(whole.starts_with(start)) << "text " << n << " cut at " << max;
      // Two bytes more always take one character more: no cut falls short of its limit.
      ASSERT_GT(ResultStart(text, max + 2).size(), start.size())
          << "text " << n << " cut at " << max;
    }
  }
}

}  // namespace
}  // namespace quillet
