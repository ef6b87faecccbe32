/*
 * Looks up words in a sorted list of "\n"-ended words by binary search over their offsets. A word
 * capitalised or written in capitals is also accepted by retrying it in lower case.
 */
#include "guess/score/english_words.h"

#include <algorithm>
#include <string>

namespace quillet {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EnglishWords::Listed(std::string_view word) const {
  // Binary search over the words by their offsets.
  std::size_t low = 0;
  std::size_t high = size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const std::string_view listed =
        text_.substr(offsets_[middle], offsets_[middle + 1] - offsets_[middle] - 1);
    const int order = listed.compare(word);
    if (order == 0) return true;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return false;
}

bool EnglishWords::Contains(std::string_view word) const {
  // This also guarantees word[0] exists for the tests below.
  if (word.empty() || word.size() > kLongestWord) return false;
  if (Listed(word)) return true;
  // "PARIS" is all capitals, so it tries "paris" and then "Paris"; "Paris" is only capitalised, so
  // it tries just "paris".
  const bool capitals = std::all_of(word.begin(), word.end(), IsUpper);
  const bool capitalised = IsUpper(word[0]) && std::all_of(word.begin() + 1, word.end(), IsLower);
  if (!capitals && !capitalised) return false;
  std::string lower(word);
  std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
  if (Listed(lower)) return true;
  if (!capitals) return false;
  lower[0] = word[0];  // a proper noun in capitals: "PARIS" for "Paris"
  return Listed(lower);
}

}  // namespace quillet
