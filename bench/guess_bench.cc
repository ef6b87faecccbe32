// The guess in the library, warm: its tables are built before the timing starts.

#include <benchmark/benchmark.h>

#include "bench_texts.h"
#include "guess/guess.h"
#include "transforms/base64_encode.h"
#include "transforms/url_utf8.h"

namespace quillet {
namespace {

// Mixed text, URL-encoded as UTF-8, then Base64: two layers to peel, about the given size.
Text LayeredText(std::size_t bytes) {
  const Text url = UrlEncodeUtf8(MixedText(bytes * 3 / 4 / 4));
  return Base64Encode(BytesFromText(url));
}

void RunGuess(benchmark::State& state, const Text& text) {
  GuessOriginal(text);  // the tables, built once
  for (auto _ : state) benchmark::DoNotOptimize(GuessOriginal(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.View().size()));
  state.counters["text_bytes"] = static_cast<double>(text.View().size());
}

void BM_GuessPlain(benchmark::State& state) {
  RunGuess(state, MixedText(static_cast<std::size_t>(state.range(0))));
}
void BM_GuessLayered(benchmark::State& state) {
  RunGuess(state, LayeredText(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_GuessPlain)->Arg(20)->Arg(200)->Arg(64 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuessLayered)->Arg(200)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
