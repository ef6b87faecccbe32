// quillet-report as a script uses it: the text report against JSON, and batches of lines.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench_texts.h"
#include "cli/report_tool.h"
#include "guess/test_language.h"
#include "platform/edge_encoding.h"
#include "platform/standard_streams.h"

namespace quillet {
namespace {

// Takes the report and keeps nothing, as /dev/null does, so that only the making is timed.
class Discard final : public Output {
 public:
  void Write(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
  bool Flush() override { return true; }
};

// Runs the tool on a UTF-8 text given as its argument, its report discarded.
void RunOnText(benchmark::State& state, std::vector<std::string_view> options) {
  const std::string text = Utf8FromGbk(MixedText(static_cast<std::size_t>(state.range(0))));
  options.push_back("--");
  options.push_back(text);
  Discard discard;
  StandardOutput errors(StandardOutput::Stream::kError, /*buffered=*/false);
  for (auto _ : state) {
    if (RunReportTool(options, stdin, discard, errors, StandardGuessContext) != 0)
      state.SkipWithError("failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_ReportToolText(benchmark::State& state) { RunOnText(state, {}); }
void BM_ReportToolJson(benchmark::State& state) { RunOnText(state, {"--json"}); }
BENCHMARK(BM_ReportToolText)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportToolJson)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// 10,000 lines of 20 bytes each on standard input, one JSON object per line.
void BM_ReportToolJsonLines(benchmark::State& state) {
  constexpr int kLines = 10000;
  std::string lines;
  for (int i = 0; i < kLines; ++i) {
    std::string line = Utf8FromGbk(MixedText(20));
    line.resize(20);  // ASCII up to there
    lines += line;
    lines += '\n';
  }
  std::FILE* input = std::tmpfile();
  std::fwrite(lines.data(), 1, lines.size(), input);
  Discard discard;
  StandardOutput errors(StandardOutput::Stream::kError, /*buffered=*/false);
  const std::vector<std::string_view> options = {"--lines", "--json"};
  for (auto _ : state) {
    std::rewind(input);
    if (RunReportTool(options, input, discard, errors, StandardGuessContext) != 0)
      state.SkipWithError("failed");
  }
  std::fclose(input);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLines);
}
BENCHMARK(BM_ReportToolJsonLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
