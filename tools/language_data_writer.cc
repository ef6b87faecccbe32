// The guess's language data file, written from Rime's word list and Hunspell's English words:
// what the build's generator and the tests' small models both write.

#include "language_data_writer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

#include "codec/script_mapping.h"
#include "codec/utf8.h"
#include "guess/score/chinese_model.h"
#include "guess/score/english_words.h"
#include "guess/score/han.h"
#include "guess/score/language_data_format.h"
#include "guess/score/tuning.h"
#include "language_data_tuning.h"

namespace quillet {
namespace {

// Put copies each value's bytes as the host lays them out, so the file's multi-byte fields come
// out little-endian only on a little-endian host; this stops a build anywhere else.
static_assert(std::endian::native == std::endian::little, "the data file is little-endian");

using namespace language_file;

// Code points at or past this count are rejected by FoldedCharacters, and pair keys pack two of
// them as 16-bit halves.
constexpr std::size_t kCharacters = ChineseModel::kCharacters;

template <typename T>
void Put(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

class Writer {
 public:
  // The element count is the byte size divided by element_size: the 8 bytes of two floats in
  // kSteps give a count of 2.
  void Add(Section id, std::size_t element_size, std::string data) {
    sections_.push_back({id, static_cast<std::uint32_t>(element_size), data.size() / element_size,
                         std::move(data)});
  }

  // Lays out the header, then one table entry per section, then each section's data starting on an
  // 8-byte boundary, in the order the sections were added.
  std::string Bytes() const {
    std::string out(kMagic, sizeof kMagic);
    Put<std::uint32_t>(out, kVersion);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(sections_.size()));
    Put<std::uint64_t>(out, 0);  // the size and the checksum, once known
    Put<std::uint64_t>(out, 0);
    // The first section's data can start no earlier than the end of the header and the whole
    // section table.
    std::size_t offset = kHeaderSize + kSectionEntrySize * sections_.size();
    for (const Entry& s : sections_) {
      // Rounds up to a multiple of 8, so 45 becomes 48; the padding loop below must round the same
      // way or the recorded offsets would miss the data.
      offset = (offset + 7) / 8 * 8;
      Put<std::uint32_t>(out, s.id);
      Put<std::uint32_t>(out, s.element_size);
      Put<std::uint64_t>(out, offset);
      Put<std::uint64_t>(out, s.count);
      offset += s.data.size();
    }
    for (const Entry& s : sections_) {
      // This lands each section on the offset recorded above only while the bytes written before
      // it come to kHeaderSize plus one kSectionEntrySize per entry.
      out.resize((out.size() + 7) / 8 * 8, '\0');
      out += s.data;
    }
    const std::uint64_t size = out.size();
    std::memcpy(out.data() + 16, &size, sizeof size);
    // The checksum covers only the bytes past the header, so the size written just above and the
    // checksum itself are not part of it.
    const std::uint64_t checksum = Checksum(std::string_view(out).substr(kHeaderSize));
    std::memcpy(out.data() + kChecksumAt, &checksum, sizeof checksum);
    return out;
  }

 private:
  struct Entry {
    std::uint32_t id;
    std::uint32_t element_size;
    std::uint64_t count;
    std::string data;
  };
  std::vector<Entry> sections_;
};

// -ln of a probability in whole steps, as a byte.
char Kept(double probability, double step) {
  const long steps = std::lround(-std::log(probability) / step);
  if (steps < 0 || steps > 255) throw std::range_error("a probability past what a byte keeps");
  return static_cast<char>(steps);
}

// Every Chinese character run through the script mapping on its own: what comes back, when it
// is one Chinese character, is its folded form.
std::vector<char16_t> FoldTable() {
  // Every code starts as its own fold, so non-Chinese codes and characters the mapping leaves
  // alone stay fixed.
  std::vector<char16_t> fold(kCharacters);
  for (std::size_t c = 0; c < kCharacters; ++c) fold[c] = static_cast<char16_t>(c);
  for (char32_t c = 0; c < kCharacters; ++c) {
    if (!IsHanCharacter(c)) continue;
    const std::u16string mapped =
        codec::kTraditionalToSimplified.Apply(std::u16string(1, static_cast<char16_t>(c)));
    // A mapping to several units or to a non-Chinese character is ignored, and the character keeps
    // itself.
    if (mapped.size() == 1 && IsHanCharacter(mapped[0])) fold[c] = mapped[0];
  }
  // Folding twice changes nothing.
  for (std::size_t c = 0; c < kCharacters; ++c) {
    while (fold[fold[c]] != fold[c]) fold[c] = fold[fold[c]];
  }
  // Chains are collapsed by this point: if A maps to B and B to C, fold[A] is C.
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
    // A U+FFFD from NextUtf8 is accepted only when the input spelled it literally (EF BF BD);
    // otherwise it stands for malformed bytes and the word is dropped.
    if (c >= kCharacters || (c == codec::kReplacementCharacter &&
                             utf8.substr(start, at - start) != codec::kReplacementUtf8)) {
      return false;
    }
    // Non-Chinese characters become 0, which CountChinese skips and which also breaks pairs, so
    // "中a文" yields no pair.
    characters.push_back(IsHanCharacter(c) ? fold[c] : 0);
  }
  return true;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// strtod needs a NUL-terminated string, hence the copy; unreadable, infinite or NaN text gives 0,
// which CountChinese treats as a line to skip.
double Weight(std::string_view text) {
  const std::string terminated(text);  // strtod: the portable way to read a double
  char* end = nullptr;
  const double weight = std::strtod(terminated.c_str(), &end);
  return end == terminated.c_str() || !std::isfinite(weight) ? 0 : weight;
}

// How often the word list uses each folded character and each pair of them inside a word.
struct ChineseCounts {
  std::vector<double> uses = std::vector<double>(kCharacters, 0.0);
  // The previous character sits in the high 16 bits and the next in the low 16, so sorting the
  // keys groups every pair by its previous character.
  std::vector<std::pair<std::uint32_t, double>> pairs;  // previous << 16 | next, sorted, summed
  double total = 0;
};

// Each line "word<TAB>weight" adds its weight to every Chinese character of the word and to every
// adjacent pair of them: "中文" with weight 3 adds 3 to both characters and 3 to the pair 中→文.
ChineseCounts CountChinese(std::string_view word_list, const std::vector<char16_t>& fold) {
  ChineseCounts counts;
  std::vector<char16_t> word;
  for (std::string_view rest = word_list; !rest.empty();) {
    // On the last line find gives npos, so the line runs to the end of the text.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const std::size_t tab = line.find('\t');
    // Lines without a tab are skipped, as are words with a non-positive weight or that
    // FoldedCharacters rejects.
    if (tab == std::string_view::npos) continue;
    const double weight = Weight(line.substr(tab + 1));
    if (weight <= 0 || !FoldedCharacters(line.substr(0, tab), fold, word)) continue;
    for (std::size_t k = 0; k < word.size(); ++k) {
      if (word[k] == 0) continue;
      counts.uses[word[k]] += weight;
      if (k > 0 && word[k - 1] != 0) {
        counts.pairs.emplace_back(static_cast<std::uint32_t>(word[k - 1]) << 16 | word[k], weight);
      }
    }
  }
  std::vector<std::pair<std::uint32_t, double>>& pairs = counts.pairs;
  // After sorting, equal keys are adjacent and get merged in place: kept is the write position, so
  // each pair ends up once with its summed weight.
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
  for (const double u : counts.uses) counts.total += u;
  return counts;
}

// The characters the list uses, as gaps in code order, and their kept ln P.
struct CharacterSections {
  std::vector<char16_t> used;
  std::string gaps;
  std::string log_probability;
};

// Gaps are varints: the first is the code itself and each later one is the distance minus 1, so
// 0x4E00 then 0x4E03 give 19968 then 2. log_probability holds one byte per used character in the
// same order.
CharacterSections KeepCharacters(const ChineseCounts& counts) {
  CharacterSections out;
  for (std::size_t c = 0, last = 0; c < kCharacters; ++c) {
    if (counts.uses[c] <= 0) continue;
    AppendVarint(out.gaps, c - last - (out.used.empty() ? 0 : 1));
    last = c;
    out.used.push_back(static_cast<char16_t>(c));
    out.log_probability +=
        Kept(counts.uses[c] / counts.total, language_data_tuning::kCharacterStep);
  }
  return out;
}

// Only codes that fold to something else are written, each as a gap (coded as in KeepCharacters)
// and the signed distance to its fold through Zigzag.
std::string FoldSection(const std::vector<char16_t>& fold) {
  std::string out;
  for (std::size_t c = 0, last = 0, any = 0; c < kCharacters; ++c) {
    if (fold[c] == c) continue;
    AppendVarint(out, c - last - any);
    AppendVarint(out, Zigzag(static_cast<std::int64_t>(fold[c]) - static_cast<std::int64_t>(c)));
    last = c;
    any = 1;
  }
  return out;
}

// P(next | previous) of the pairs used often enough, each character named by its rank.
struct PairSections {
  std::string groups;
  std::string followers;
  std::string probability;
};

PairSections KeepPairs(const ChineseCounts& counts, const CharacterSections& characters) {
  std::vector<double> follow(kCharacters, 0.0);
  // The denominator of P(next | previous) is the weight of all pairs starting with previous,
  // dropped pairs included, so the kept probabilities of one character can sum to less than 1.
  for (const auto& [key, weight] : counts.pairs) follow[key >> 16] += weight;
  const std::vector<char16_t> ranked = CharactersByRank(
      characters.used,
      std::span(reinterpret_cast<const std::uint8_t*>(characters.log_probability.data()),
                characters.log_probability.size()));
  std::vector<std::uint32_t> rank(kCharacters, 0);
  // Each character is replaced by its position in CharactersByRank's order, and the pairs are
  // sorted again by these ranks.
  for (std::size_t r = 0; r < ranked.size(); ++r) rank[ranked[r]] = static_cast<std::uint32_t>(r);
  struct RankedPair {
    std::uint32_t previous;
    std::uint32_t next;
    char kept;
    bool operator<(const RankedPair& o) const {
      return previous != o.previous ? previous < o.previous : next < o.next;
    }
  };
  // With a total weight of 2,000,000 and 5 per million, a pair needs a weight of at least 10 to be
  // kept.
  const double least = counts.total * language_data_tuning::kLeastPairsPerMillion / 1e6;
  std::vector<RankedPair> pairs;
  for (const auto& [key, weight] : counts.pairs) {
    if (weight < least) continue;
    pairs.push_back({rank[key >> 16], rank[key & 0xFFFF],
                     Kept(weight / follow[key >> 16], language_data_tuning::kPairStep)});
  }
  std::sort(pairs.begin(), pairs.end());
  PairSections out;
  // For each previous rank, groups gets the gap from the last previous rank and the group's size,
  // and followers gets the gap-coded next ranks. Previous ranks 3 and 7 give gaps 3 and 3, and
  // next ranks 2 and 5 give 2 and 2.
  for (std::size_t k = 0, last = 0; k < pairs.size();) {
    const std::uint32_t previous = pairs[k].previous;
    std::size_t end = k;
    while (end < pairs.size() && pairs[end].previous == previous) ++end;
    AppendVarint(out.groups, previous - last - (k == 0 ? 0 : 1));
    AppendVarint(out.groups, end - k);
    last = previous;
    for (std::size_t p = k; p < end; ++p) {
      AppendVarint(out.followers, pairs[p].next - (p == k ? 0 : pairs[p - 1].next + 1));
      out.probability += pairs[p].kept;
    }
    k = end;
  }
  return out;
}

// The English words the look-ups can ask for, each once, in byte order, each written as what
// it adds to the one before it. Every caller asks for runs of ASCII letters ("don't" is two
// words, "1st" no word at all), at most EnglishWords::kLongestWord of them.
std::string EnglishSection(std::string_view word_list) {
  std::vector<std::string_view> words;
  for (std::string_view rest = word_list; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view w = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    // Lists with CRLF line ends would otherwise fail the letter test on every word.
    if (w.ends_with('\r')) w.remove_suffix(1);
    if (!w.empty() && w.size() <= EnglishWords::kLongestWord &&
        std::all_of(w.begin(), w.end(), IsAsciiLetter)) {
      words.push_back(w);
    }
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  std::string out;
  // text_size is the size of all words written out in full, one newline each, so a reader can size
  // the expanded text before decoding.
  AppendVarint(out, words.size());
  std::size_t text_size = 0;
  for (const std::string_view w : words) text_size += w.size() + 1;
  AppendVarint(out, text_size);
  std::string_view before;
  for (const std::string_view w : words) {
    const std::size_t shared = static_cast<std::size_t>(
        std::mismatch(w.begin(), w.end(), before.begin(), before.end()).first - w.begin());
    // The byte is how many characters to drop from the end of the previous word: "cat" then "cats"
    // writes 0 and "s"; "cats" then "dog" writes 4 and "dog".
    out += static_cast<char>(before.size() - shared);
    out.append(w.substr(shared));
    out += '\n';
    before = w;
  }
  return out;
}

// Each value is written as a 4-byte float, matching the element size of 4 that BuildLanguageData
// gives these sections.
std::string Floats(std::initializer_list<double> values) {
  std::string out;
  for (const double v : values) Put<float>(out, static_cast<float>(v));
  return out;
}

}  // namespace

std::string BuildLanguageData(const LanguageSources& sources) {
  const std::vector<char16_t> fold = FoldTable();
  const ChineseCounts counts = CountChinese(sources.chinese_words, fold);
  CharacterSections characters = KeepCharacters(counts);
  // KeepPairs ranks characters by their kept log probabilities, so it must run before those
  // strings are moved into the writer below.
  PairSections pairs = KeepPairs(counts, characters);

  Writer writer;
  // ln of kUnseenUses over the total weight; the max with 1 keeps an empty word list from dividing
  // by zero.
  writer.Add(kUnseen, 4, Floats({std::log(tuning::kUnseenUses / std::max(counts.total, 1.0))}));
  // The steps go into the file so that each kept byte can be turned back into nats.
  writer.Add(kSteps, 4,
             Floats({language_data_tuning::kCharacterStep, language_data_tuning::kPairStep}));
  writer.Add(kCharactersUsed, 1, std::move(characters.gaps));
  writer.Add(kLogProbability, 1, std::move(characters.log_probability));
  writer.Add(kFold, 1, FoldSection(fold));
  writer.Add(kPairGroups, 1, std::move(pairs.groups));
  writer.Add(kPairFollowers, 1, std::move(pairs.followers));
  writer.Add(kPairProbability, 1, std::move(pairs.probability));
  writer.Add(kEnglishWords, 1, EnglishSection(sources.english_words));
  return writer.Bytes();
}

}  // namespace quillet
