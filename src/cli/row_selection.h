#pragma once

#include <span>
#include <vector>

#include "report/report_rows.h"
#include "report/report_sink.h"

namespace quillet {

// The rows a run needs to show the selected ones (in the report's order; empty for all): every
// row up to the last selected, since a row sees the test text that the rows before it cleaned.
std::vector<ReportRow> RowsToRun(std::span<const ReportRow> rows, std::span<const int> selected);

// Hands another sink the selected rows only; everything else goes through.
class RowSelection : public ReportSink {
 public:
  RowSelection(ReportSink& sink, std::span<const int> selected)
      : sink_(sink), selected_(selected) {}

  void BeginReport(const Text& header, const Text& text) override {
    sink_.BeginReport(header, text);
  }
  void AddRow(int number, std::string_view label, Text result) override;
  void ShowMessageBox(const Text& text, const Text& title) override {
    sink_.ShowMessageBox(text, title);
  }
  void EndReport() override { sink_.EndReport(); }

 private:
  ReportSink& sink_;
  std::span<const int> selected_;
};

}  // namespace quillet
