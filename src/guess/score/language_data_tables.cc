#include "guess/score/language_data_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "guess/score/chinese_model.h"
#include "guess/score/english_words.h"
#include "guess/score/language_data_format.h"

namespace quillet {
namespace {

using namespace language_file;

constexpr std::size_t kCharacters = ChineseModel::kCharacters;

std::span<const std::uint8_t> Bytes(std::string_view section) {
  return {reinterpret_cast<const std::uint8_t*>(section.data()), section.size()};
}

bool ValidStep(float step) { return step > 0 && std::isfinite(step * 255); }

// The characters the word list uses and their probabilities; the rest keep the unseen one.
bool ExpandCharacters(const LanguageSections& s, std::vector<char16_t>& characters,
                      LanguageTables& t) {
  const std::span<const std::uint8_t> kept = Bytes(s.log_probability);
  ByteReader reader(s.characters);
  characters.reserve(kept.size());
  for (std::int64_t c = -1; !reader.AtEnd();) {
    if (!reader.Next(c, kCharacters) || characters.size() == kept.size()) return false;
    characters.push_back(static_cast<char16_t>(c));
  }
  if (characters.size() != kept.size()) return false;
  t.log_probability.assign(kCharacters, s.unseen_log_probability);
  for (std::size_t k = 0; k < characters.size(); ++k) {
    t.log_probability[characters[k]] = -static_cast<float>(kept[k]) * s.character_step;
  }
  return true;
}

// Every character folds to itself but those the section lists; which script alone writes a
// character follows from the folding.
bool ExpandFold(std::string_view section, LanguageTables& t) {
  t.fold.resize(kCharacters);
  std::iota(t.fold.begin(), t.fold.end(), char16_t{0});
  ByteReader reader(section);
  for (std::int64_t c = -1; !reader.AtEnd();) {
    std::uint64_t difference;
    if (!reader.Next(c, kCharacters) || !reader.Varint(difference) ||
        difference >= 2 * kCharacters) {
      return false;
    }
    const std::int64_t folded = c + Unzigzag(difference);
    if (folded < 0 || folded >= static_cast<std::int64_t>(kCharacters) || folded == c) {
      return false;
    }
    t.fold[static_cast<std::size_t>(c)] = static_cast<char16_t>(folded);
  }
  t.script.assign(kCharacters, 0);
  for (std::size_t c = 0; c < kCharacters; ++c) {
    if (t.fold[c] == c) continue;
    if (t.fold[t.fold[c]] != t.fold[c]) return false;  // folding twice changes nothing
    t.script[c] = -1;
    t.script[t.fold[c]] = 1;
  }
  return true;
}

// The pairs, grouped by the character before in the order of its rank, its followers in the
// order of theirs; in the tables, sorted by code, with each group's strongest followers.
bool ExpandPairs(const LanguageSections& s, std::span<const char16_t> ranked, LanguageTables& t) {
  const std::span<const std::uint8_t> kept = Bytes(s.pair_probability);
  if (kept.size() >= UINT32_MAX) return false;  // a pair's place is sorted in 32 bits
  struct Group {
    char16_t previous;
    std::size_t first;
    std::size_t count;
  };
  std::vector<Group> groups;
  std::vector<char16_t> next;
  next.reserve(kept.size());
  ByteReader group_reader(s.pair_groups);
  ByteReader follower_reader(s.pair_followers);
  for (std::int64_t previous = -1; !group_reader.AtEnd();) {
    std::uint64_t count;
    if (!group_reader.Next(previous, ranked.size()) || !group_reader.Varint(count) || count == 0 ||
        count > ranked.size() || count > kept.size() - next.size()) {
      return false;
    }
    groups.push_back(
        {ranked[static_cast<std::size_t>(previous)], next.size(), static_cast<std::size_t>(count)});
    for (std::int64_t follower = -1; count > 0; --count) {
      if (!follower_reader.Next(follower, ranked.size())) return false;
      next.push_back(ranked[static_cast<std::size_t>(follower)]);
    }
  }
  if (!follower_reader.AtEnd() || next.size() != kept.size()) return false;

  std::array<float, 256> probability;
  for (std::size_t q = 0; q < probability.size(); ++q) {
    probability[q] = std::exp(-static_cast<float>(q) * s.pair_step);
  }
  std::sort(groups.begin(), groups.end(),
            [](const Group& a, const Group& b) { return a.previous < b.previous; });
  t.pair_keys.reserve(next.size());
  t.pair_probability.reserve(next.size());
  t.top_start.assign(kCharacters + 1, 0);
  t.top_followers.reserve(std::min(next.size(), groups.size() * ChineseModel::kTopFollowers));
  // A pair's place in its group beside what it is sorted by, high and low.
  std::vector<std::uint64_t> order;
  for (const Group& g : groups) {
    // The likeliest first; of two as likely, the more used (the file's order).
    order.clear();
    for (std::size_t k = g.first; k < g.first + g.count; ++k) {
      order.push_back(std::uint64_t{kept[k]} << 32 | k);
    }
    std::sort(order.begin(), order.end());
    const std::size_t top = std::min(order.size(), ChineseModel::kTopFollowers);
    for (std::size_t k = 0; k < top; ++k) t.top_followers.push_back(next[order[k] & 0xFFFFFFFF]);
    t.top_start[g.previous + 1u] = static_cast<std::uint32_t>(top);
    order.clear();
    for (std::size_t k = g.first; k < g.first + g.count; ++k) {
      order.push_back(std::uint64_t{next[k]} << 32 | k);
    }
    std::sort(order.begin(), order.end());
    for (const std::uint64_t k : order) {
      t.pair_keys.push_back(static_cast<std::uint32_t>(g.previous) << 16 | next[k & 0xFFFFFFFF]);
      t.pair_probability.push_back(probability[kept[k & 0xFFFFFFFF]]);
    }
  }
  for (std::size_t c = 0; c < kCharacters; ++c) t.top_start[c + 1] += t.top_start[c];
  return true;
}

// Each word is the start of the one before it and what follows; the words only grow in byte
// order, as the look-ups' binary search needs. Written straight into the text, whose size the
// section gives: this is most of the load's time.
bool ExpandEnglish(std::string_view section, LanguageTables& t) {
  constexpr std::size_t kLongest = EnglishWords::kLongestWord;
  ByteReader reader(section);
  std::uint64_t count, size;
  if (!reader.Varint(count) || !reader.Varint(size) || count > section.size() ||
      size > count * (kLongest + 1) || size >= UINT32_MAX) {
    return false;
  }
  const std::string_view rest = reader.Rest();
  const char* in = rest.data();
  const char* const in_end = in + rest.size();
  t.english_text.resize(size);
  t.english_offsets.resize(count + 1);
  char* const text = t.english_text.data();
  char* const text_end = text + size;
  char* word = text;
  const char* previous = text;
  std::size_t previous_size = 0;
  for (std::size_t w = 0; w < count; ++w) {
    if (in == in_end) return false;
    const std::size_t drop = static_cast<unsigned char>(*in++);
    if (drop > previous_size) return false;
    const std::size_t keep = previous_size - drop;
    if (static_cast<std::size_t>(text_end - word) <= keep) return false;
    std::copy_n(previous, keep, word);
    // What follows, with its line feed, within the longest word and the text.
    char* const limit = word + std::min<std::size_t>(kLongest + 1, text_end - word);
    char* at = word + keep;
    do {
      if (in == in_end || at == limit) return false;
    } while ((*at++ = *in++) != '\n');
    const std::size_t word_size = static_cast<std::size_t>(at - word) - 1;
    if (word_size == keep || (drop > 0 && static_cast<unsigned char>(word[keep]) <=
                                              static_cast<unsigned char>(previous[keep]))) {
      return false;
    }
    t.english_offsets[w] = static_cast<std::uint32_t>(word - text);
    previous = word;
    previous_size = word_size;
    word = at;
  }
  t.english_offsets[count] = static_cast<std::uint32_t>(word - text);
  return word == text_end && in == in_end;
}

}  // namespace

std::optional<LanguageTables> ExpandLanguage(const LanguageSections& s) {
  if (!std::isfinite(s.unseen_log_probability) || s.unseen_log_probability > 0 ||
      !ValidStep(s.character_step) || !ValidStep(s.pair_step)) {
    return std::nullopt;
  }
  LanguageTables t;
  t.unseen_log_probability = s.unseen_log_probability;
  std::vector<char16_t> characters;
  if (!ExpandCharacters(s, characters, t) || !ExpandFold(s.fold, t) ||
      !ExpandPairs(s, CharactersByRank(characters, Bytes(s.log_probability)), t) ||
      !ExpandEnglish(s.english_words, t)) {
    return std::nullopt;
  }
  return t;
}

}  // namespace quillet
