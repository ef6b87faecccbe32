#pragma once

// A corpus for the guess: real sentences, words and paragraphs (the files under corpus/), each
// put through one to three layers of encoding, and noise that no candidate may find natural.
// Built the same way on every run.

#include <string>
#include <vector>

namespace quillet::corpus {

struct Case {
  std::string kind;      // the file the original comes from: "words_hans", "sentences_hant"...
  std::string family;    // the first layer put on the original
  std::string chain;     // every layer, first to last: "base64_utf8 > url_gbk"
  std::string original;  // UTF-8
  std::string input;
  bool lossy = false;  // its first layer loses bytes, which the guess can only guess back
};

struct NoiseCase {
  std::string family;  // "token", "hex", "uuid", "url", "base64_random", "gbk_random"...
  std::string input;   // UTF-8
};

// From the files of the folder given, the project's own corpus by default.
std::vector<Case> BuildCases(const std::string& folder = QUILLET_GUESS_CORPUS_DIR,
                             unsigned seed = 20261211);
std::vector<NoiseCase> BuildNoise(int per_family = 60, unsigned seed = 7);

}  // namespace quillet::corpus
