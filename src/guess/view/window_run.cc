/*
 * Supplies a run's status texts, a sink that reports progress and lets events through after each
 * row, and a way to rebuild one row's result later. RunInputs maps run numbers to their text and
 * key, and drops runs the box no longer shows.
 */
#include "guess/view/window_run.h"

#include "report/report_rows.h"
#include "text/pump_events.h"

namespace quillet {

std::string RunProgress(int rows_done, int rows) {
  return "正在运行：第 " + std::to_string(rows_done) + "/" + std::to_string(rows) +
         " 行……（Esc 取消）";
}

std::string RunCancelled(int rows_done) {
  return "已取消：报告到第 " + std::to_string(rows_done) + " 行为止";
}

Text RowResultAgain(const Text& source, std::span<const ReportRow> rows, int number) {
  // Keeps only the row with the asked number, and GoesOn turns false once it is taken, so the
  // report stops there.
  class Capture : public ReportSink {
   public:
    explicit Capture(int number) : number_(number) {}
    void BeginReport(const Text& /*header*/, const Text& /*text*/) override {}
    void AddRow(int number, std::string_view /*label*/, Text result) override {
      if (number == number_) {
        result_ = std::move(result);
        taken_ = true;
      }
    }
    void ShowMessageBox(const Text& /*text*/, const Text& /*title*/) override {}
    bool GoesOn() override { return !taken_; }
    Text Result() { return std::move(result_); }

   private:
    int number_;
    Text result_;
    bool taken_ = false;
  };
  Capture capture(number);
  // Without events let through: nothing may run or close under it, and a row alone is short.
  const PumpEventsHook previous = SetPumpEventsHook({});
  RunReport(source, capture, rows);
  SetPumpEventsHook(previous);
  return capture.Result();
}

void WindowRunSink::AddRow(int number, std::string_view label, Text result) {
  // The row is laid out before the count and progress change, and events are let through last, so
  // a cancel they bring is seen through GoesOn before the next row.
  MarkingLayoutSink::AddRow(number, label, std::move(result));
  ++rows_done_;
  if (hooks_.progress) hooks_.progress(rows_done_);
  PumpEvents();
}

void RunInputs::KeepOnlyShown(const ResultBoxLayout& layout) {
  std::map<int, Input> shown;
  for (const BoxRow& row : layout.Rows()) {
    if (auto input = inputs_.find(row.run); input != inputs_.end()) shown.insert(*input);
  }
  inputs_ = std::move(shown);
}

std::optional<RunInputs::Row> RunInputs::RowAt(const ResultBoxLayout& layout, int place) const {
  const BoxRow* row = layout.RowAt(place);
  if (row == nullptr) return std::nullopt;
  const auto input = inputs_.find(row->run);
  if (input == inputs_.end()) return std::nullopt;
  return Row{row->number, RowResultAgain(input->second.source,
                                         ReportRowsWithRc4Key(input->second.key), row->number)};
}

}  // namespace quillet
