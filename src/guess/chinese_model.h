#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quillet {

// How often everyday Chinese uses each character and each pair of characters, learnt from the
// word list of the Rime input method (Debian's rime-essay). Simplified and traditional forms
// count as one: every character is folded to its simplified form first, so a text scores the
// same in either script. Characters are GBK codes (lead << 8 | trail).
class ChineseModel {
 public:
  // The word list Debian installs.
  static constexpr char kEssayPath[] = "/usr/share/rime-data/essay.txt";

  // Built once, from kEssayPath; without it, from the GB2312 levels alone.
  static const ChineseModel& Standard();
  // From a word list of "word<TAB>weight" lines in UTF-8; an unreadable file gives the model of
  // the GB2312 levels.
  static ChineseModel FromWordList(const std::string& path);

  // The simplified form of a character (itself when it has no other).
  std::uint16_t Fold(std::uint16_t code) const { return fold_[code]; }
  // Which script alone writes a character: +1 simplified (it has a traditional twin), -1
  // traditional (it folds to another), 0 both.
  int ScriptOf(std::uint16_t code) const { return script_[code]; }
  // ln P(character), over Chinese characters.
  float LogProbability(std::uint16_t folded) const { return log_probability_[folded]; }
  // ln P(next | previous) of two folded characters, mixed with P(next) so it is never 0.
  float LogProbabilityAfter(std::uint16_t previous, std::uint16_t next) const;
  bool HasWordList() const { return !pairs_.empty(); }
  // The folded characters seen most often after a folded character inside words, the most
  // often first; at most kTopFollowers of them.
  static constexpr std::size_t kTopFollowers = 32;
  std::span<const std::uint16_t> TopFollowers(std::uint16_t previous) const {
    return std::span<const std::uint16_t>(top_followers_)
        .subspan(top_start_[previous], top_start_[previous + 1u] - top_start_[previous]);
  }

 private:
  ChineseModel();

  std::vector<std::uint16_t> fold_;
  std::vector<std::int8_t> script_;
  std::vector<float> log_probability_;
  std::vector<float> log_follow_total_;  // ln of how often a character starts a pair
  // (previous << 16 | next, weight) of every pair inside a word, sorted.
  std::vector<std::pair<std::uint32_t, float>> pairs_;
  std::vector<std::uint16_t> top_followers_;
  std::vector<std::uint32_t> top_start_;  // [previous]: where its followers begin; one more
};

}  // namespace quillet
