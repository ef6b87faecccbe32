#pragma once

#include <span>

#include "report/report_rows.h"
#include "report/report_sink.h"
#include "report/report_window.h"
#include "text/values.h"

namespace quillet {

// All texts are GBK. The header line: six spaces, "Quillet 写软件找Marrowby", CR LF.
inline constexpr char kReportHeader[] =
    "      Quillet \xD0\xB4\xC8\xED\xBC\xFE\xD5\xD2Marrowby\r\n";
// "请输入测试文本！！"
inline constexpr char kEmptyTextMessage[] =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xB2\xE2\xCA\xD4\xCE\xC4\xB1\xBE\xA3\xA1\xA3\xA1";
inline constexpr char kMessageTitle[] = "Marrowby";

// Begins the report with the header, then hands the sink each row's result in order. An empty
// test text gets the message instead. Re-entrant: a run started from inside PumpEvents makes its
// own complete report before this one goes on.
void RunReport(Text text, ReportSink& sink, std::span<const ReportRow> rows = StandardReportRows());

// What the button does: the result box's content is replaced with the header, the source box is
// read, then each row's result is appended together with its label line.
void RunReport(ReportWindow& window, std::span<const ReportRow> rows = StandardReportRows());

// Lays a run out as text on a ReportWindow; a base for sinks that also want the rows.
class TextLayoutSink : public ReportSink {
 public:
  explicit TextLayoutSink(ReportWindow& window) : window_(window) {}

  void BeginReport(const Text& header, const Text& text) override;
  void AddRow(int number, std::string_view label, Text result) override;
  void ShowMessageBox(const Text& text, const Text& title) override {
    window_.ShowMessageBox(text, title);
  }

 private:
  ReportWindow& window_;
};

}  // namespace quillet
