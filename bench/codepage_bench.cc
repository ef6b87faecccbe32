// The code-page services: both calls of the contract, as the conversions make them.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_texts.h"
#include "platform/codepage.h"

namespace quillet::codepage {
namespace {

// The converted text comes back in a std::string; FromWide reads that string as two bytes per
// UTF-16 unit. The full byte count is passed as the length, so the whole input is converted.
std::string ToWide(std::uint32_t code_page, const std::string& bytes) {
  return MultiByteToWideString(code_page, bytes, static_cast<int>(bytes.size()));
}

// The length is given in units, so it is the byte size halved. An odd trailing byte would fall
// outside the count.
std::string FromWide(std::uint32_t code_page, std::uint32_t flags, const std::string& wide) {
  return WideToMultiByteString(code_page, flags, wide, static_cast<int>(wide.size() / 2));
}

// The text is copied out of the temporary Text's view while that temporary still exists, giving
// each benchmark an input it owns of state.range(0) bytes.
std::string Input(const benchmark::State& state) {
  return std::string(MixedText(static_cast<std::size_t>(state.range(0))).View());
}

// Throughput counts range(0) bytes per iteration. For the benchmarks that start from UTF-16, the
// figure is therefore in bytes of the GBK source text, not bytes actually read.
void SetThroughput(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_GbkToUtf16(benchmark::State& state) {
  const std::string gbk = Input(state);
  for (auto _ : state) benchmark::DoNotOptimize(ToWide(kCpGbk, gbk));
  SetThroughput(state);
}

void BM_Utf16ToGbkCompositeCheck(benchmark::State& state) {
  // The UTF-16 input is built once, before the loop, so only the reverse conversion is timed.
  const std::string wide = ToWide(kCpGbk, Input(state));
  for (auto _ : state) benchmark::DoNotOptimize(FromWide(kCpGbk, kWcCompositeCheck, wide));
  SetThroughput(state);
}

void BM_Utf16ToUtf8(benchmark::State& state) {
  const std::string wide = ToWide(kCpGbk, Input(state));
  for (auto _ : state) benchmark::DoNotOptimize(FromWide(kCpUtf8, 0, wide));
  SetThroughput(state);
}

void BM_GbkAsUtf8ToUtf16(benchmark::State& state) {
  const std::string gbk = Input(state);  // mostly malformed UTF-8, as the report feeds it
  for (auto _ : state) benchmark::DoNotOptimize(ToWide(kCpUtf8, gbk));
  SetThroughput(state);
}

void BM_Utf16ToBig5(benchmark::State& state) {
  const std::string wide = ToWide(kCpGbk, Input(state));
  for (auto _ : state) benchmark::DoNotOptimize(FromWide(kCpBig5, 0, wide));
  SetThroughput(state);
}

void BM_SimplifiedToTraditional(benchmark::State& state) {
  const std::string gbk = Input(state);
  // The output buffer matches the input in size, and its length is passed as the output capacity.
  std::string out(gbk.size(), ' ');
  const int length = static_cast<int>(gbk.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(LCMapStringA(kLocaleChineseSimplified, kLcmapTraditionalChinese,
                                          gbk.data(), length, out.data(), length));
  }
  SetThroughput(state);
}

// Each benchmark runs on 64 KiB, 1 MiB and 4 MiB inputs, reported in milliseconds.
#define QUILLET_SIZES ->Arg(64 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_GbkToUtf16) QUILLET_SIZES;
BENCHMARK(BM_Utf16ToGbkCompositeCheck) QUILLET_SIZES;
BENCHMARK(BM_Utf16ToUtf8) QUILLET_SIZES;
BENCHMARK(BM_GbkAsUtf8ToUtf16) QUILLET_SIZES;
BENCHMARK(BM_Utf16ToBig5) QUILLET_SIZES;
BENCHMARK(BM_SimplifiedToTraditional) QUILLET_SIZES;

}  // namespace
}  // namespace quillet::codepage
