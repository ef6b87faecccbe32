/*
 * Shortens the list text of candidates whose results start alike, so rows that would otherwise
 * look the same show where they part. SharedStarts compares every pair of results character by
 * character and keeps, for each candidate, the longest start it shares with any other.
 * DistinctShown cuts that many characters, less kCharactersBeforeTheDifference, off the front and
 * builds the row from what is left.
 */
#include "guess/view/window_candidates.h"

#include <algorithm>
#include <string_view>

#include "codec/utf8.h"
#include "guess/view/guess_words.h"

namespace quillet {
namespace {

// Characters two UTF-8 texts share at their start.
std::size_t SharedCharacters(std::string_view a, std::string_view b) {
  std::size_t characters = 0;
  std::size_t at_a = 0;
  std::size_t at_b = 0;
  while (at_a < a.size() && at_b < b.size()) {
    // Decoded characters are compared rather than bytes, so the count is in characters and stops
    // at the first one that differs.
    if (codec::NextUtf8(a, at_a) != codec::NextUtf8(b, at_b)) break;
    ++characters;
  }
  return characters;
}

// Where the character after count characters starts.
std::size_t ByteOfCharacter(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t k = 0; k < count && at < text.size(); ++k) codec::NextUtf8(text, at);
  return at;
}

}  // namespace

std::vector<std::size_t> SharedStarts(const std::vector<Candidate>& candidates) {
  std::vector<std::string> results;
  for (const Candidate& c : candidates) results.push_back(CandidateResult(c));
  std::vector<std::size_t> shared(candidates.size(), 0);
  for (std::size_t i = 0; i < results.size(); ++i) {
    for (std::size_t j = i + 1; j < results.size(); ++j) {
      const std::size_t both = SharedCharacters(results[i], results[j]);
      shared[i] = std::max(shared[i], both);
      shared[j] = std::max(shared[j], both);
    }
  }
  return shared;
}

std::vector<std::string> DistinctShown(const std::vector<Candidate>& candidates) {
  const std::vector<std::size_t> shared = SharedStarts(candidates);
  std::vector<std::string> shown;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    Candidate cut = candidates[k];
    // Strictly more than the kept count, so the subtraction below cannot go under zero: with 20
    // shared and 16 kept, the first 4 characters are cut.
    const bool alike = shared[k] > kCharactersBeforeTheDifference && cut.file_type.empty();
    if (alike) {
      cut.text.erase(0, ByteOfCharacter(cut.text, shared[k] - kCharactersBeforeTheDifference));
    }
    // The one rule for a result on a line, applied to what is left of it.
    const std::string line = CandidateRows({cut}).front().shown;
    shown.push_back(alike ? "…" + line : line);
  }
  return shown;
}

}  // namespace quillet
