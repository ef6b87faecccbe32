// The guess's language data file, written from Rime's word list and Hunspell's English words:
// what the build's generator and the tests' small models both write.

#include "language_data_writer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "codec/script_mapping.h"
#include "codec/utf8.h"
#include "guess/score/chinese_model.h"
#include "guess/score/han.h"
#include "guess/score/language_data_format.h"
#include "guess/score/tuning.h"

namespace quillet {
namespace {

static_assert(std::endian::native == std::endian::little, "the data file is little-endian");

using namespace language_file;

constexpr std::size_t kCharacters = ChineseModel::kCharacters;

template <typename T>
void Put(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

class Writer {
 public:
  template <typename T>
  void Add(Section id, std::span<const T> elements) {
    std::string& data = sections_.emplace_back(id, sizeof(T), elements.size(), std::string()).data;
    data.assign(reinterpret_cast<const char*>(elements.data()), elements.size_bytes());
  }

  std::string Bytes() const {
    std::string out(kMagic, sizeof kMagic);
    Put<std::uint32_t>(out, kVersion);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(sections_.size()));
    const std::size_t size_at = out.size();
    Put<std::uint64_t>(out, 0);
    std::size_t offset = kHeaderSize + kSectionEntrySize * sections_.size();
    for (const Entry& s : sections_) {
      offset = (offset + 7) / 8 * 8;
      Put<std::uint32_t>(out, s.id);
      Put<std::uint32_t>(out, s.element_size);
      Put<std::uint64_t>(out, offset);
      Put<std::uint64_t>(out, s.count);
      offset += s.data.size();
    }
    for (const Entry& s : sections_) {
      out.resize((out.size() + 7) / 8 * 8, '\0');
      out += s.data;
    }
    const std::uint64_t size = out.size();
    std::memcpy(out.data() + size_at, &size, sizeof size);
    return out;
  }

 private:
  struct Entry {
    Entry(Section i, std::size_t e, std::size_t c, std::string d)
        : id(i), element_size(static_cast<std::uint32_t>(e)), count(c), data(std::move(d)) {}
    std::uint32_t id;
    std::uint32_t element_size;
    std::uint64_t count;
    std::string data;
  };
  std::vector<Entry> sections_;
};

// Every Chinese character run through the script mapping on its own: what comes back, when it
// is one Chinese character, is its folded form.
std::vector<char16_t> FoldTable() {
  std::vector<char16_t> fold(kCharacters);
  for (std::size_t c = 0; c < kCharacters; ++c) fold[c] = static_cast<char16_t>(c);
  for (char32_t c = 0; c < kCharacters; ++c) {
    if (!IsHanCharacter(c)) continue;
    const std::u16string mapped =
        codec::kTraditionalToSimplified.Apply(std::u16string(1, static_cast<char16_t>(c)));
    if (mapped.size() == 1 && IsHanCharacter(mapped[0])) fold[c] = mapped[0];
  }
  // Folding twice changes nothing.
  for (std::size_t c = 0; c < kCharacters; ++c) {
    while (fold[fold[c]] != fold[c]) fold[c] = fold[fold[c]];
  }
  return fold;
}

// The characters of a word as folded characters, 0 for those that are not Chinese. False
// when the word is not UTF-8 or holds a character past the Basic Multilingual Plane.
bool FoldedCharacters(std::string_view utf8, const std::vector<char16_t>& fold,
                      std::vector<char16_t>& characters) {
  characters.clear();
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t start = at;
    const char32_t c = codec::NextUtf8(utf8, at);
    if (c >= kCharacters || (c == codec::kReplacementCharacter &&
                             utf8.substr(start, at - start) != codec::kReplacementUtf8)) {
      return false;
    }
    characters.push_back(IsHanCharacter(c) ? fold[c] : 0);
  }
  return true;
}

double Weight(std::string_view text) {
  const std::string terminated(text);  // strtod: the portable way to read a double
  char* end = nullptr;
  const double weight = std::strtod(terminated.c_str(), &end);
  return end == terminated.c_str() || !std::isfinite(weight) ? 0 : weight;
}

}  // namespace

std::string BuildLanguageData(const LanguageSources& sources) {
  const std::vector<char16_t> fold = FoldTable();
  std::vector<std::int8_t> script(kCharacters, 0);
  for (std::size_t c = 0; c < kCharacters; ++c) {
    if (fold[c] == c) continue;
    script[c] = -1;
    script[fold[c]] = 1;
  }

  std::vector<double> uses(kCharacters, 0.0);
  std::vector<std::pair<std::uint32_t, double>> pairs;
  std::vector<char16_t> word;
  for (std::string_view rest = sources.chinese_words; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    const double weight = Weight(line.substr(tab + 1));
    if (weight <= 0 || !FoldedCharacters(line.substr(0, tab), fold, word)) continue;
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
  const float unseen = static_cast<float>(std::log(tuning::kUnseenUses / std::max(total, 1.0)));
  std::vector<float> log_probability(kCharacters);
  for (std::size_t c = 0; c < kCharacters; ++c) {
    log_probability[c] = uses[c] > 0 ? static_cast<float>(std::log(uses[c] / total)) : unseen;
  }

  std::vector<double> follow(kCharacters, 0.0);
  std::vector<std::uint32_t> pair_keys;
  std::vector<float> pair_weights;
  for (const auto& [key, weight] : pairs) {
    follow[key >> 16] += weight;
    pair_keys.push_back(key);
    pair_weights.push_back(static_cast<float>(weight));
  }
  std::vector<float> log_follow_total(kCharacters);
  for (std::size_t c = 0; c < kCharacters; ++c) {
    log_follow_total[c] = static_cast<float>(follow[c] > 0 ? std::log(follow[c]) : 0);
  }

  // Each character's strongest followers: its pairs are next to each other, sorted by key.
  std::vector<std::uint32_t> top_start(kCharacters + 1, 0);
  std::vector<char16_t> top_followers;
  std::vector<std::pair<float, char16_t>> group;
  for (std::size_t k = 0; k < pair_keys.size();) {
    const std::uint32_t previous = pair_keys[k] >> 16;
    group.clear();
    for (; k < pair_keys.size() && pair_keys[k] >> 16 == previous; ++k) {
      group.emplace_back(pair_weights[k], static_cast<char16_t>(pair_keys[k] & 0xFFFF));
    }
    const std::size_t top = std::min(group.size(), ChineseModel::kTopFollowers);
    std::partial_sort(group.begin(), group.begin() + static_cast<std::ptrdiff_t>(top), group.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t g = 0; g < top; ++g) top_followers.push_back(group[g].second);
    top_start[previous + 1] = static_cast<std::uint32_t>(top);
  }
  for (std::size_t c = 0; c < kCharacters; ++c) top_start[c + 1] += top_start[c];

  // The English words, each once, in byte order.
  std::vector<std::string_view> words;
  for (std::string_view rest = sources.english_words; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view w = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (w.ends_with('\r')) w.remove_suffix(1);
    if (!w.empty()) words.push_back(w);
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  std::string english_text;
  std::vector<std::uint32_t> english_offsets;
  for (const std::string_view w : words) {
    english_offsets.push_back(static_cast<std::uint32_t>(english_text.size()));
    english_text += w;
    english_text += '\n';
  }
  english_offsets.push_back(static_cast<std::uint32_t>(english_text.size()));

  Writer writer;
  writer.Add<char16_t>(kFold, fold);
  writer.Add<std::int8_t>(kScript, script);
  writer.Add<float>(kLogProbability, log_probability);
  writer.Add<float>(kLogFollowTotal, log_follow_total);
  writer.Add<std::uint32_t>(kPairKeys, pair_keys);
  writer.Add<float>(kPairWeights, pair_weights);
  writer.Add<char16_t>(kTopFollowers, top_followers);
  writer.Add<std::uint32_t>(kTopStart, top_start);
  const float unseen_value[] = {unseen};
  writer.Add<float>(kUnseen, unseen_value);
  writer.Add<char>(kEnglishText, english_text);
  writer.Add<std::uint32_t>(kEnglishOffsets, english_offsets);
  return writer.Bytes();
}

}  // namespace quillet
