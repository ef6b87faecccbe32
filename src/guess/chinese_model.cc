/*
 * Builds a model of Chinese over GBK codes from a weighted word list and answers lookups on it.
 * FoldTable maps each Han code to its simplified form through the traditional-to-simplified
 * conversion, and the constructor derives each code's script from that table. FromWordList decodes
 * each UTF-8 word into folded codes and sums the weight of each character and each adjacent pair.
 * It turns those sums into log probabilities, sorted pair entries and per-character follower
 * lists. LogProbabilityAfter mixes the pair share with the lone probability, and TopFollowers
 * reads the lists that top_start_ indexes.
 */
#include "guess/chinese_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "guess/gbk_chars.h"
#include "transforms/chinese_script.h"

namespace quillet {
namespace {

// One slot for every 16-bit code, so each table is indexed by a code directly.
constexpr std::size_t kCodes = 1 << 16;
// How much of P(next | previous) comes from the pair counts; the rest is P(next).
constexpr double kPairShare = 0.6;
// The probability of a character the word list never uses, as a share of one use.
constexpr double kUnseenUses = 0.5;

bool IsHanCode(std::uint32_t code) {
  // Codes below 0x8140 are turned away before any lookup; others are split into their two bytes
  // (0xB0A1 as B0 A1), and only a two-byte Han character counts.
  if (code < 0x8140) return false;
  const std::string bytes{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  const GbkChar c = GbkCharAt(bytes, 0);
  return c.size == 2 && c.kind == CharKind::kHan;
}

// Every Chinese character of GBK, each on a line of its own, run through the report's
// traditional-to-simplified mapping: what comes back on each line is its folded form.
std::vector<std::uint16_t> FoldTable() {
  std::vector<std::uint16_t> fold(kCodes);
  // Identity first, so a code that is not Han, or that the conversion leaves alone, folds to
  // itself.
  for (std::uint32_t code = 0; code < kCodes; ++code) fold[code] = static_cast<std::uint16_t>(code);
  std::string all;
  std::vector<std::uint16_t> codes;
  for (std::uint32_t code = 0x8140; code < kCodes; ++code) {
    if (!IsHanCode(code)) continue;
    codes.push_back(static_cast<std::uint16_t>(code));
    all += static_cast<char>(code >> 8);
    all += static_cast<char>(code & 0xFF);
    all += '\n';
  }
  // One conversion call for all characters: the i-th line of its output answers codes[i], and a
  // line that is not two bytes leaves that code folding to itself.
  const Text mapped = TraditionalToSimplified(Text(std::move(all)));
  std::istringstream lines{std::string(mapped.View())};
  std::string line;
  for (std::size_t i = 0; i < codes.size() && std::getline(lines, line); ++i) {
    if (line.size() == 2) {
      fold[codes[i]] = static_cast<std::uint16_t>(static_cast<unsigned char>(line[0]) << 8 |
                                                  static_cast<unsigned char>(line[1]));
    }
  }
  // Folding twice changes nothing.
  for (std::uint32_t code = 0; code < kCodes; ++code) {
    while (fold[fold[code]] != fold[code]) fold[code] = fold[fold[code]];
  }
  return fold;
}

// The characters of a word in UTF-8 as folded GBK codes, 0 for those that are not Chinese.
// False when the word holds a character GBK lacks, or is not UTF-8.
bool FoldedCodes(std::string_view utf8, const std::vector<std::uint16_t>& fold,
                 std::vector<std::uint16_t>& codes) {
  codes.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // Only one- to three-byte sequences are taken, so characters above U+FFFF and the lead bytes
    // 0xC0 and 0xC1 make the word fail.
    const std::size_t n = lead < 0x80                    ? 1
                          : lead >= 0xC2 && lead <= 0xDF ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                                                         : 0;
    if (n == 0 || i + n > utf8.size()) return false;
    // For 中, E4 B8 AD: 0x4, then 0x4 << 6 | 0x38 = 0x138, then 0x138 << 6 | 0x2D = 0x4E2D.
    char32_t c = n == 1 ? lead : lead & (n == 2 ? 0x1F : 0x0F);
    for (std::size_t k = 1; k < n; ++k) {
      c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += n;
    const std::uint16_t code = GbkCodeOf(c);
    if (code == 0) return false;
    // A non-Han character becomes 0, which adds no use and breaks the pair on either side of it.
    codes.push_back(IsHanCode(code) ? fold[code] : 0);
  }
  return true;
}

}  // namespace

ChineseModel::ChineseModel()
    : fold_(FoldTable()),
      script_(kCodes, 0),
      log_probability_(kCodes, 0.0f),
      log_follow_total_(kCodes, 0.0f) {
  for (std::uint32_t code = 0; code < kCodes; ++code) {
    // A code that folds to another is traditional-only, and its target, a fixed point after the
    // chains were collapsed, gets +1; codes touched by neither stay 0.
    if (fold_[code] == code) continue;
    script_[code] = -1;
    script_[fold_[code]] = 1;
  }
}

const ChineseModel& ChineseModel::Standard() {
  // A function-local static, so the file is read once, on the first call, and the model lives
  // until exit.
  static const ChineseModel model = FromWordList(kEssayPath);
  return model;
}

ChineseModel ChineseModel::FromWordList(const std::string& path) {
  ChineseModel model;
  std::vector<double> uses(kCodes, 0.0);
  std::vector<std::pair<std::uint32_t, double>> pairs;

  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives an empty string, which ends in the GB2312 fallback below.
  const std::string list((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::uint16_t> word;
  std::string_view rest = list;
  while (!rest.empty()) {
    // On a last line without a newline, find gives npos and min turns it into the rest's length.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    double weight = 0;
    std::from_chars(line.data() + tab + 1, line.data() + line.size(), weight);
    // A weight that does not parse stays 0, so that line is skipped, like negative weights and
    // words that fail to decode.
    if (weight <= 0 || !FoldedCodes(line.substr(0, tab), model.fold_, word)) continue;
    for (std::size_t k = 0; k < word.size(); ++k) {
      if (word[k] == 0) continue;
      uses[word[k]] += weight;
      if (k > 0 && word[k - 1] != 0) {
        pairs.emplace_back(static_cast<std::uint32_t>(word[k - 1]) << 16 | word[k], weight);
      }
    }
  }
  // The weights of each pair, summed.
  std::sort(pairs.begin(), pairs.end());
  // Sorted keys put equal pairs side by side, so one pass merges them in place: (k, 3) and (k, 2)
  // become (k, 5).
  std::size_t kept = 0;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    if (kept > 0 && pairs[kept - 1].first == pairs[k].first) {
      pairs[kept - 1].second += pairs[k].second;
    } else {
      pairs[kept++] = pairs[k];
    }
  }
  pairs.resize(kept);

  double total = 0;
  for (const double u : uses) total += u;
  if (total == 0) {
    // No word list: the GB2312 levels, the first of which holds the characters of everyday
    // text, say how common a character is.
    for (std::uint32_t code = 0x8140; code < kCodes; ++code) {
      if (!IsHanCode(code)) continue;
      const auto c = static_cast<std::uint16_t>(code);
      // Added at the folded code, so a traditional character's weight lands on its simplified
      // form.
      uses[model.Fold(c)] +=
          IsCommonHan(c) ? 100.0 : (code >= 0xD8A1 && code <= 0xF7FE ? 10.0 : 1.0);
    }
    for (const double u : uses) total += u;
  }
  // A character never used gets half of one use: with a total of 1000, ln(0.0005).
  const double unseen = std::log(kUnseenUses / total);
  for (std::size_t code = 0; code < kCodes; ++code) {
    model.log_probability_[code] =
        static_cast<float>(uses[code] > 0 ? std::log(uses[code] / total) : unseen);
  }

  std::vector<double> follow(kCodes, 0.0);
  model.pairs_.reserve(pairs.size());
  for (const auto& [key, weight] : pairs) {
    follow[key >> 16] += weight;
    model.pairs_.emplace_back(key, static_cast<float>(weight));
  }
  for (std::size_t code = 0; code < kCodes; ++code) {
    // A character that starts no pair stores 0; LogProbabilityAfter reads this only after finding
    // a pair, whose first character has a positive total.
    model.log_follow_total_[code] =
        static_cast<float>(follow[code] > 0 ? std::log(follow[code]) : 0);
  }

  // Each character's strongest followers: its pairs are next to each other, sorted by key.
  model.top_start_.assign(kCodes + 1, 0);
  std::vector<std::pair<float, std::uint16_t>> group;
  // pairs_ is sorted by key, so the pairs of one previous character are contiguous and the groups
  // come in rising order of previous, as the prefix sums below need.
  for (std::size_t k = 0; k < model.pairs_.size();) {
    const std::uint32_t previous = model.pairs_[k].first >> 16;
    group.clear();
    for (; k < model.pairs_.size() && model.pairs_[k].first >> 16 == previous; ++k) {
      group.emplace_back(model.pairs_[k].second,
                         static_cast<std::uint16_t>(model.pairs_[k].first & 0xFFFF));
    }
    const std::size_t kept = std::min(group.size(), kTopFollowers);
    std::partial_sort(group.begin(), group.begin() + static_cast<std::ptrdiff_t>(kept), group.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t g = 0; g < kept; ++g) model.top_followers_.push_back(group[g].second);
    // Counts go one slot up so the prefix sums give starts: 3 at 5 and 2 at 9 make top_start_[5] =
    // 0, [6] to [9] = 3 and [10] = 5, so 5 owns followers 0 to 2 and 9 owns 3 and 4.
    model.top_start_[previous + 1] = static_cast<std::uint32_t>(kept);
  }
  for (std::size_t code = 0; code < kCodes; ++code)
    model.top_start_[code + 1] += model.top_start_[code];
  return model;
}

float ChineseModel::LogProbabilityAfter(std::uint16_t previous, std::uint16_t next) const {
  // P(next) alone is positive for every code, so the mix below never takes the log of 0.
  const double alone = std::exp(static_cast<double>(log_probability_[next]));
  const std::uint32_t key = static_cast<std::uint32_t>(previous) << 16 | next;
  const auto pair = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                     [](const std::pair<std::uint32_t, float>& entry,
                                        std::uint32_t k) { return entry.first < k; });
  double after = 0;
  if (pair != pairs_.end() && pair->first == key) {
    // The pair's weight over all pair weights that start with previous: 30 of 100 gives 0.3.
    after = pair->second / std::exp(static_cast<double>(log_follow_total_[previous]));
  }
  // With 0.3 and P(next) = 0.001: 0.6 × 0.3 + 0.4 × 0.001 = 0.1804, whose log is about −1.71.
  return static_cast<float>(std::log(kPairShare * after + (1 - kPairShare) * alone));
}

}  // namespace quillet
