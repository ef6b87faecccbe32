#include "report/run_report.h"

namespace quillet {
namespace {

void RunRows(Text source, ReportSink& sink, std::span<const ReportRow> rows) {
  if (TextCompare(source, Text()) == 0) {
    sink.ShowMessageBox(kEmptyTextMessage, kMessageTitle);
  } else {
    // Each run keeps its own test text, so a nested run cannot disturb this one.
    for (const ReportRow& row : rows) {
      if (!sink.GoesOn()) break;
      sink.AddRow(row.number, row.label, row.transform(source));
    }
  }
  sink.EndReport();
}

}  // namespace

void RunReport(Text text, ReportSink& sink, std::span<const ReportRow> rows) {
  sink.BeginReport(kReportHeader, text);
  RunRows(std::move(text), sink, rows);
}

void RunReport(ReportWindow& window, std::span<const ReportRow> rows) {
  TextLayoutSink layout(window);
  layout.BeginReport(kReportHeader, Text());
  // Read once to see whether there is a text and again for the run, as the button reads it.
  if (TextCompare(window.ReadSourceText(), Text()) == 0) {
    RunRows(Text(), layout, rows);
  } else {
    RunRows(window.ReadSourceText(), layout, rows);
  }
}

void TextLayoutSink::BeginReport(const Text& header, const Text& /*text*/) {
  window_.SetResultText(Text());
  window_.SetResultText(header);
}

void TextLayoutSink::AddRow(int number, std::string_view label, Text result) {
  // TextJoin(result, label line) without copying the result.
  result.Append(LabelLine(number, label));
  window_.AppendResultText(result);
}

}  // namespace quillet
