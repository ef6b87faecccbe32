// The guess on the whole corpus: top-1 recovery per family, per kind of text and per number of
// layers, and how often noise gets a plausible candidate.
//   quillet_guess_corpus_report [--failures] [--features=FILE] [--corpus=FOLDER | --heldout]
//                               [--seed=N] [--noise=N]
// --corpus takes the texts from another folder of the same files, to see how the guess does on
// texts it was not tuned on; --heldout takes those kept apart for that (corpus_heldout/).
// --features writes, for every text each case reaches, whether it is the original and what the
// score reads off it: the data the weights of the evidence are fitted on.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "guess/guess.h"
#include "guess/guess_corpus.h"
#include "guess/score/naturalness.h"
#include "guess/test_language.h"
#include "platform/edge_encoding.h"
#include "platform/program_setup.h"

namespace quillet {
namespace {

// A count of cases; in the noise table "right" counts inputs whose top candidate was plausible
// rather than recovered.
struct Tally {
  int right = 0;
  int total = 0;
};

// Rows come out in the map's key order, so names sort alphabetically. Every tally in these maps is
// created by operator[] and incremented at once, so its total is at least one.
void PrintTable(const char* title, const std::map<std::string, Tally>& tallies) {
  std::printf("\n%-28s %7s %7s\n", title, "top-1", "cases");
  for (const auto& [name, tally] : tallies) {
    std::printf("%-28s %6.1f%% %7d\n", name.c_str(), 100.0 * tally.right / tally.total,
                tally.total);
  }
}

// Cuts by bytes: a text over 120 bytes prints as its first 120 bytes followed by "...".
std::string Shown(const std::string& text) {
  return text.size() > 120 ? text.substr(0, 120) + "..." : text;
}

// Joins steps with " > ", so {"a", "b"} gives "a > b"; a decoding with no steps prints as "(as it
// stands)".
std::string StepsOf(const std::vector<std::string>& steps) {
  std::string s;
  for (const std::string& step : steps) s += (s.empty() ? "" : " > ") + step;
  return s.empty() ? "(as it stands)" : s;
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  using namespace quillet;
  SetUpProgram();
  bool failures = false;
  std::ofstream features;
  std::string folder = QUILLET_GUESS_CORPUS_DIR;
  unsigned seed = 20261211;
  int noise_per_family = 60;
  // Each flag is tested on its own and unknown arguments are ignored; a later flag overrides an
  // earlier one, so of --corpus and --heldout the last one given decides the folder. The substr
  // offsets are the prefix lengths, for example 11 for "--features=".
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--failures") failures = true;
    if (argument.starts_with("--features=")) features.open(std::string(argument.substr(11)));
    if (argument.starts_with("--corpus=")) folder = argument.substr(9);
    if (argument == "--heldout") folder = QUILLET_GUESS_HELDOUT_DIR;
    if (argument.starts_with("--seed="))
      seed = static_cast<unsigned>(std::stoul(std::string(argument.substr(7))));
    if (argument.starts_with("--noise="))
      noise_per_family = std::stoi(std::string(argument.substr(8)));
  }

  const GuessContext& context = StandardGuessContext();
  // The clock starts before both passes, so the time printed at the end covers cases and noise
  // together.
  const auto start = std::chrono::steady_clock::now();
  std::map<std::string, Tally> by_family, by_kind, by_layers;
  Tally all, lossless;
  int case_number = 0;
  // For each case, every decoding PeelLayers reaches is ranked, and the case counts as right only
  // when the top-ranked text equals the original exactly.
  for (const corpus::Case& c : corpus::BuildCases(folder, seed)) {
    std::vector<Decoding> decodings = PeelLayers(context, c.input);
    // One CSV row per decoding: case number, 1 or 0 for whether it is the original (bools stream
    // as digits), number of steps, whether a file type was found, the naturalness values, then the
    // step chain.
    if (features.is_open()) {
      for (const Decoding& d : decodings) {
        const NaturalnessFeatures f = ReadNaturalnessFeatures(context.Language(), d.text, d.lost);
        features << case_number << ',' << (d.text == c.original) << ',' << d.steps.size() << ','
                 << !d.file_type.empty();
        for (const double v : f.values) features << ',' << v;
        features << ',' << StepsOf(d.steps) << '\n';
      }
    }
    // Only the top three candidates are kept; the count uses the first, and --failures prints all
    // three.
    const std::vector<Candidate> top = RankDecodings(context, std::move(decodings), 3);
    const bool right = !top.empty() && top[0].text == c.original;
    // The layer count is one more than the number of '>' in the chain, so "a>b>c" counts as 3
    // layers.
    const std::string layers = std::to_string(1 + std::count(c.chain.begin(), c.chain.end(), '>'));
    // Each case adds to four tallies at once: its family, its kind, its layer count and the
    // overall total.
    for (Tally* t :
         {&by_family[c.family], &by_kind[c.kind], &by_layers[layers + " layers"], &all}) {
      t->right += right;
      ++t->total;
    }
    // Cases marked lossy are left out of this second total only.
    if (!c.lossy) {
      lossless.right += right;
      ++lossless.total;
    }
    if (failures && !right) {
      std::printf("FAIL %s [%s]\n  input:    %s\n  original: %s\n", c.kind.c_str(), c.chain.c_str(),
                  Shown(c.input).c_str(), Shown(c.original).c_str());
      for (const Candidate& candidate : top) {
        std::printf("  %.3f %s: %s\n", candidate.score, StepsOf(candidate.steps).c_str(),
                    Shown(candidate.text).c_str());
      }
    }
    ++case_number;
  }
  PrintTable("family (first layer)", by_family);
  PrintTable("kind of text", by_kind);
  PrintTable("layers", by_layers);
  std::printf("\noverall top-1: %.1f%% of %d cases\n", 100.0 * all.right / all.total, all.total);
  std::printf(
      "without the lossy families (mojibake_*: UTF-8 shown as GBK that lost bytes): %.1f%% of %d\n",
      100.0 * lossless.right / lossless.total, lossless.total);

  std::map<std::string, Tally> noise;
  std::map<std::string, double> highest;
  // The noise pass calls GuessOriginal directly on each input and counts those whose best
  // candidate is marked plausible.
  for (const corpus::NoiseCase& n : corpus::BuildNoise(noise_per_family, seed)) {
    const std::vector<Candidate> top = GuessOriginal(context, n.input);
    const bool plausible = !top.empty() && top[0].plausible;
    // highest starts at 0.0 through operator[], so a family whose top scores are all negative
    // shows 0.000 in the table.
    if (!top.empty()) highest[n.family] = std::max(highest[n.family], top[0].score);
    noise[n.family].right += plausible;
    ++noise[n.family].total;
    if (failures && plausible) {
      std::printf("NOISE %s: %s\n  %.3f %s: %s\n", n.family.c_str(), Shown(n.input).c_str(),
                  top[0].score, StepsOf(top[0].steps).c_str(), Shown(top[0].text).c_str());
    }
  }
  std::printf("\n%-28s %10s %7s %8s\n", "noise", "plausible", "cases", "highest");
  Tally noise_all;
  for (const auto& [name, tally] : noise) {
    std::printf("%-28s %9.1f%% %7d %8.3f\n", name.c_str(), 100.0 * tally.right / tally.total,
                tally.total, highest[name]);
    noise_all.right += tally.right;
    noise_all.total += tally.total;
  }
  std::printf("noise with a plausible candidate: %.1f%% of %d\n",
              100.0 * noise_all.right / noise_all.total, noise_all.total);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.1f s\n", seconds);
  return 0;
}
