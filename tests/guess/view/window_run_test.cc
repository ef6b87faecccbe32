/*
 * Checks the window's report run. WindowRunSink receives RunReport's rows one by one: it reports
 * progress after each row, lets events through, and stops when goes_on turns false. WindowRuns
 * tracks started runs, cancellation and which run is latest. RowResultAgain recomputes a single
 * row's result.
 */
#include "guess/view/window_run.h"

#include <gtest/gtest.h>

#include <vector>

#include "report/fake_window.h"
#include "text/pump_events.h"

namespace quillet {
namespace {

TEST(WindowRunTest, EachRowSaysHowFarTheRunGotAndLetsEventsThrough) {
  // The hook lambda cannot capture, so it counts through a static, reset here in case the test
  // runs again.
  static int pumped = 0;
  pumped = 0;
  const PumpEventsHook previous = SetPumpEventsHook({[](void*) { ++pumped; }});
  FakeWindow window;
  ResultBoxLayout box;
  std::vector<int> progress;
  WindowRunSink sink(
      window, box, RowMarker(nullptr, "ab"),
      {.progress = [&progress](int done) { progress.push_back(done); }, .goes_on = {}});
  RunReport("ab", sink);
  SetPumpEventsHook(previous);
  // The standard report has 27 rows, and progress gets the count done after each row, from 1 to
  // 27.
  ASSERT_EQ(progress.size(), 27u);
  EXPECT_EQ(progress.front(), 1);
  EXPECT_EQ(progress.back(), 27);
  EXPECT_EQ(sink.RowsDone(), 27);
  EXPECT_GE(pumped, 27);  // rows 3 and 8 let events through themselves too
}

TEST(WindowRunTest, ACancelledRunStopsAtTheNextRow) {
  FakeWindow window;
  ResultBoxLayout box;
  WindowRuns runs;
  const int run = runs.Start();
  WindowRunSink sink(window, box, RowMarker(nullptr, "ab"),
                     {.progress =
                          [&runs](int done) {
                            // Cancelling during row 2's progress call makes goes_on false before
                            // row 3 starts, so only two rows are appended.
                            if (done == 2) runs.CancelAll();
                          },
                      .goes_on = [&runs, run] { return !runs.Cancelled(run); }});
  RunReport("ab", sink);
  runs.Finish();
  EXPECT_EQ(sink.RowsDone(), 2);
  EXPECT_EQ(window.appends.size(), 2u);
  EXPECT_FALSE(runs.UnderWay());
  // A run started after the cancel is not cancelled; the latest owns the status line.
  const int next = runs.Start();
  EXPECT_FALSE(runs.Cancelled(next));
  EXPECT_TRUE(runs.Latest(next));
  EXPECT_FALSE(runs.Latest(run));
  EXPECT_EQ(RunProgress(3, 27), "正在运行：第 3/27 行……（Esc 取消）");
  EXPECT_EQ(RunCancelled(2), "已取消：报告到第 2 行为止");
}

TEST(WindowRunTest, ARowWorkedOutAgainIsTheRowOfTheRunExactly) {
  for (const char* key : {"", "Key"}) {
    const std::vector<ReportRow> rows = ReportRowsWithRc4Key(key);
    FakeWindow window("/w==");
    RunReport(window, rows);
    for (const int number : {1, 2, 8, 27}) {
      const Text result = RowResultAgain("/w==", rows, number);
      // A row's appended line is its result followed by its label line, so joining the recomputed
      // result with LabelLine must give it back, with and without an RC4 key.
      EXPECT_EQ(TextJoin(result, LabelLine(number, rows[number - 1].label)),
                window.appends[number - 1])
          << number;
    }
  }
  EXPECT_EQ(RowResultAgain("/w==", StandardReportRows(), 8), Text("\xFF"));
}

}  // namespace
}  // namespace quillet
