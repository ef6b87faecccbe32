// The window's cost: from the click to the last append, on Qt's offscreen platform, next to
// the same report made without a window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "bench_texts.h"
#include "counting_window.h"
#include "guess/test_language.h"
#include "gui/main_window.h"
#include "platform/edge_encoding.h"
#include "platform/program_setup.h"
#include "report/run_report.h"

namespace quillet {
namespace {

void BM_ReportWithoutWindow(benchmark::State& state) {
  CountingWindow window(MixedText(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) RunReport(window);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_ReportInWindow(benchmark::State& state) {
  MainWindow window(StandardGuessContext());
  window.show();
  const Text text = MixedText(static_cast<std::size_t>(state.range(0)));
  window.SourceBox()->setText(QString::fromStdU16String(Utf16FromGbk(text)));
  for (auto _ : state) {
    QTest::mouseClick(window.RunButton(), Qt::LeftButton);  // returns after the last append
    state.PauseTiming();
    QCoreApplication::processEvents();  // the paint that follows, outside the figure
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// From a close in the middle of a long run to the run's end, when the program can end.
void BM_CloseDuringRun(benchmark::State& state) {
  const Text text = MixedText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    MainWindow window(StandardGuessContext());
    window.show();
    window.SourceBox()->setText(QString::fromStdU16String(Utf16FromGbk(text)));
    QElapsedTimer closed;
    QTimer::singleShot(500, &window, [&window, &closed] {
      closed.start();
      window.close();
    });
    QTest::mouseClick(window.RunButton(), Qt::LeftButton);
    state.SetIterationTime(closed.isValid() ? static_cast<double>(closed.nsecsElapsed()) * 1e-9
                                            : 0.0);
  }
}

BENCHMARK(BM_ReportWithoutWindow)
    ->Arg(1 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Arg(5 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportInWindow)
    ->Arg(1 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Arg(5 << 20)  // a long text pasted whole: megabytes of rows, and the window shows them
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CloseDuringRun)->Arg(5 << 20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  quillet::SetUpProgram();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
