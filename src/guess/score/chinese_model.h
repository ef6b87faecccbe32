#pragma once

// How often everyday Chinese uses each character and each pair of characters, learnt from a
// word list (see LanguageData). Simplified and traditional forms count as one: every character
// is folded to its simplified form first, so a text scores the same in either script.
// Characters are code points of the Basic Multilingual Plane; others are unknown to it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace quillet {

class ChineseModel {
 public:
  // The tables the data file expands to, each indexed by a character unless it says.
  struct Tables {
    std::span<const char16_t> fold;            // its simplified form (itself when none)
    std::span<const std::int8_t> script;       // +1 simplified only, -1 traditional only
    std::span<const float> log_probability;    // ln P(character), folded characters
    std::span<const std::uint32_t> pair_keys;  // previous << 16 | next, sorted
    std::span<const float> pair_probability;   // [pair]: P(next | previous)
    std::span<const char16_t> top_followers;   // grouped by the character before
    std::span<const std::uint32_t> top_start;  // [c] to [c + 1]: c's group
    float unseen_log_probability = 0;          // of a character the list never uses
  };
  static constexpr std::size_t kCharacters = 0x10000;
  // The folded characters seen most often after a folded character inside words: at most this
  // many, the most often first.
  static constexpr std::size_t kTopFollowers = 32;

  ChineseModel() = default;  // knows no character; LanguageData always gives it tables
  explicit ChineseModel(const Tables& tables) : t_(tables) {}

  // The simplified form of a character (itself when it has no other).
  char32_t Fold(char32_t c) const { return c < kCharacters ? t_.fold[c] : c; }
  // Which script alone writes a character: +1 simplified (it has a traditional twin), -1
  // traditional (it folds to another), 0 both.
  int ScriptOf(char32_t c) const { return c < kCharacters ? t_.script[c] : 0; }
  // ln P(character), of a folded character.
  float LogProbability(char32_t folded) const {
    return folded < kCharacters ? t_.log_probability[folded] : t_.unseen_log_probability;
  }
  // ln P(next | previous) of two folded characters, mixed with P(next) so it is never 0.
  float LogProbabilityAfter(char32_t previous, char32_t next) const;
  std::span<const char16_t> TopFollowers(char32_t previous) const {
    if (previous >= kCharacters) return {};
    return t_.top_followers.subspan(t_.top_start[previous],
                                    t_.top_start[previous + 1] - t_.top_start[previous]);
  }

 private:
  Tables t_;
};

}  // namespace quillet
