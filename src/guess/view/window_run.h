#pragma once

// What a window's run does besides laying the report out, whatever draws the window: it says how
// far it got after each row and lets events through there (a row of a long text takes a while,
// and most rows let none through themselves), and it stops at the next row once cancelled or
// once the window is closed.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "guess/view/row_marks.h"

namespace quillet {

// The runs of one window: which are under way, which were cancelled. A run started while
// another lets events through (a click during a run) is nested in it; a cancel stops them all.
class WindowRuns {
 public:
  int Start() {
    ++under_way_;
    return ++started_;
  }
  void Finish() { --under_way_; }
  void CancelAll() { cancelled_through_ = started_; }

  bool UnderWay() const { return under_way_ > 0; }
  bool Cancelled(int run) const { return run <= cancelled_through_; }
  // Whether no run began after this one: the status line belongs to the latest.
  bool Latest(int run) const { return run == started_; }

 private:
  int started_ = 0;
  int under_way_ = 0;
  int cancelled_through_ = 0;
};

// "正在运行：第 3/27 行……（Esc 取消）"
std::string RunProgress(int rows_done, int rows);
// "已取消：报告到第 3 行为止"
std::string RunCancelled(int rows_done);

// A row's result worked out again from the run's text and rows, the rows after it left out:
// what a window saves or shows of a row, exactly, without keeping every result of a long text.
// No events are let through meanwhile.
Text RowResultAgain(const Text& source, std::span<const ReportRow> rows, int number);

// What each run whose rows are in a window's box took, its text and its key, to work a row's
// bytes out again: kept as a run starts, forgotten once the box shows none of its rows.
class RunInputs {
 public:
  void Keep(int run, Text source, Text key) { inputs_[run] = {std::move(source), std::move(key)}; }
  void KeepOnlyShown(const ResultBoxLayout& layout);

  struct Row {
    int number;
    Text result;
  };
  // The row whose result or label line holds the place, its result worked out again (see
  // RowResultAgain); none for the header, or a row whose run is forgotten.
  std::optional<Row> RowAt(const ResultBoxLayout& layout, int place) const;

 private:
  struct Input {
    Text source;
    Text key;
  };
  std::map<int, Input> inputs_;
};

// Lays a run out as MarkingLayoutSink does; after each row it tells progress how many rows are
// done and lets events through; before each row it asks goes_on.
class WindowRunSink : public MarkingLayoutSink {
 public:
  struct Hooks {
    std::function<void(int rows_done)> progress;
    std::function<bool()> goes_on;
  };

  WindowRunSink(ReportWindow& window, ResultBoxLayout& box, RowMarker marker, Hooks hooks,
                int run = 0)
      : MarkingLayoutSink(window, box, std::move(marker), run), hooks_(std::move(hooks)) {}

  int RowsDone() const { return rows_done_; }

  void AddRow(int number, std::string_view label, Text result) override;
  bool GoesOn() override { return !hooks_.goes_on || hooks_.goes_on(); }

 private:
  Hooks hooks_;
  int rows_done_ = 0;
};

}  // namespace quillet
