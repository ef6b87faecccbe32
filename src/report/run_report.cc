#include "report/run_report.h"

namespace quillet {

void RunReport(ReportSink& sink, std::span<const ReportRow> rows) {
  sink.BeginReport(kReportHeader);
  if (TextCompare(sink.ReadSourceText(), Text()) == 0) {
    sink.ShowMessageBox(kEmptyTextMessage, kMessageTitle);
  } else {
    // Each run keeps its own test text, so a nested run cannot disturb this one.
    Text source = sink.ReadSourceText();
    for (const ReportRow& row : rows) sink.AddRow(row.number, row.label, row.transform(source));
  }
  sink.EndReport();
}

void RunReport(ReportWindow& window, std::span<const ReportRow> rows) {
  TextLayoutSink sink(window);
  RunReport(sink, rows);
}

void TextLayoutSink::BeginReport(const Text& header) {
  window_.SetResultText(Text());
  window_.SetResultText(header);
}

void TextLayoutSink::AddRow(int number, std::string_view label, Text result) {
  // TextJoin(result, label line) without copying the result.
  result.Append(LabelLine(number, label));
  window_.AppendResultText(result);
}

}  // namespace quillet
