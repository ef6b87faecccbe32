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

// The report as quillet-report --json gives it.
nlohmann::json JsonReport(std::string_view typed) {
  std::string json;
  JsonReportSink sink([&json](std::string_view piece) { json += piece; });
  RunReport(GbkFromUtf8(typed), sink);
  return nlohmann::json::parse(json);
}

TEST(PageReportTest, EveryRowIsTheReportsRowAsItComes) {
  for (const char* typed : {"ab", "中文 ab,c", "x\r\ny", "1, 2,　3", "%81%27", "100€", "a😀",
                            "gSc=", "'\\u4e2d%u6587\\"}) {
    const nlohmann::json expected = JsonReport(typed);
    PageReport report(&StandardLanguage());
    std::vector<int> heard;
    report.Run(typed, [&](const PageRow& row) {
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
      EXPECT_EQ(ResultStart(row.result, kMaxLength), want["result"]) << typed;
    }
    EXPECT_TRUE(report.Message().empty());
  }
}

TEST(PageReportTest, AnEmptyTextGetsTheMessageAndNoRow) {
  PageReport report(&StandardLanguage());
  report.Run("", [](const PageRow&) { ADD_FAILURE() << "a row of an empty text"; });
  EXPECT_TRUE(report.Rows().empty());
  EXPECT_EQ(report.Message(), "请输入测试文本！！");
  // A new run starts afresh.
  report.Run("ab", [](const PageRow&) {});
  EXPECT_EQ(report.Rows().size(), 27u);
  EXPECT_TRUE(report.Message().empty());
  EXPECT_EQ(PageHeader(), "      Quillet 写软件找Marrowby");
}

std::vector<int> MarkedRows(const LanguageData* language, std::string_view typed) {
  PageReport report(language);
  report.Run(typed, [](const PageRow&) {});
  std::vector<int> marked;
  for (const PageRow& row : report.Rows()) {
    if (row.marked) marked.push_back(row.number);
  }
  return marked;
}

TEST(PageReportTest, MarksTheRowsThatReadNaturallyWhileTheTextDoesNot) {
  EXPECT_EQ(MarkedRows(&StandardLanguage(), "%D6%D0%CE%C4"), std::vector<int>{4});
  EXPECT_EQ(MarkedRows(&StandardLanguage(), "1tDOxA=="), std::vector<int>{8});
  EXPECT_EQ(MarkedRows(&StandardLanguage(), "%E4%B8%AD%E6%96%87"), std::vector<int>{18});
  // Text that reads naturally itself is no encoding to point at.
  EXPECT_TRUE(MarkedRows(&StandardLanguage(), "中文").empty());
  EXPECT_TRUE(MarkedRows(&StandardLanguage(), "Hello, world").empty());
  // Without language data nothing reads naturally.
  EXPECT_TRUE(MarkedRows(nullptr, "%D6%D0%CE%C4").empty());
}

TEST(PageReportTest, TheStartOfAResultIsTheStartOfItsWholeUtf8) {
  std::mt19937 random(17);
  for (int n = 0; n < 300; ++n) {
    const Text text = n % 2 == 0 ? RandomBytesText(random, 40) : RandomGbkText(random, 20);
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
