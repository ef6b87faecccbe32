// The guess in the library, warm: its tables are built before the timing starts.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "bench_texts.h"
#include "guess/guess.h"
#include "guess/test_language.h"
#include "platform/edge_encoding.h"
#include "transforms/base64_encode.h"
#include "transforms/url_utf8.h"

#ifdef QUILLET_GUESS_CORPUS_DIR
#include "guess/corpus_encoders.h"
#include "guess/guess_corpus.h"
#endif

namespace quillet {
namespace {

// Mixed text, URL-encoded as UTF-8, then Base64: two layers to peel, about the given size.
std::string LayeredText(std::size_t bytes) {
  const Text url = UrlEncodeUtf8(MixedText(bytes * 3 / 4 / 4));
  return std::string(Base64Encode(BytesFromText(url)).View());
}

void RunGuess(benchmark::State& state, const std::string& text) {
  const GuessContext& context = StandardGuessContext();  // loaded before the timing
  for (auto _ : state) benchmark::DoNotOptimize(GuessOriginal(context, text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
  state.counters["text_bytes"] = static_cast<double>(text.size());
}

void BM_GuessPlain(benchmark::State& state) {
  RunGuess(state, Utf8FromGbk(MixedText(static_cast<std::size_t>(state.range(0)))));
}
void BM_GuessLayered(benchmark::State& state) {
  RunGuess(state, LayeredText(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_GuessPlain)->Arg(20)->Arg(200)->Arg(64 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuessLayered)->Arg(200)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

// What the guess costs a program before its first text: the language data's file expanded into
// its tables (read from disk beforehand).
void BM_LoadLanguageData(benchmark::State& state) {
  std::ifstream file(QUILLET_TEST_LANGUAGE_DATA, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  for (auto _ : state) benchmark::DoNotOptimize(LanguageData::FromBytes(bytes, "language.dat"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadLanguageData)->Unit(benchmark::kMillisecond);

#ifdef QUILLET_GUESS_CORPUS_DIR
// The hardest case for the search: Chinese prose in UTF-8 shown as GBK with each byte GBK
// rejected turned into "?", a gap to guess every few characters.
void BM_GuessLossyMojibake(benchmark::State& state) {
  const auto& encoders = corpus::Encoders();
  const auto replaced = std::find_if(encoders.begin(), encoders.end(), [](const auto& e) {
    return std::string_view(e.name) == "mojibake_replaced";
  });
  std::string prose;
  for (const corpus::Case& c : corpus::BuildCases()) {
    if (c.kind == "sentences_hans" && c.chain == "mojibake") prose += c.original;
  }
  // The mojibake of prose is about as long as the prose in UTF-8.
  std::string text;
  const auto original_size = static_cast<std::size_t>(state.range(0));
  while (text.size() < original_size) text += prose;
  std::size_t cut = original_size;  // at a character's start
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  RunGuess(state, replaced->encode(text));
}
BENCHMARK(BM_GuessLossyMojibake)->Arg(200)->Arg(64 << 10)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace quillet
