#include "guess/score/language_data.h"

#include <unistd.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "codec/script_mapping.h"
#include "codec/utf8.h"
#include "guess/score/han.h"
#include "guess/tuning.h"
#include "platform/program_path.h"

namespace quillet {
namespace {

static_assert(std::endian::native == std::endian::little, "the data file is little-endian");

// The layout: a header, a table of sections, then each section's elements, 8-byte aligned.
//   header:  "QUILLANG", version (u32), section count (u32), file size (u64)
//   section: id (u32), element size (u32), offset (u64), element count (u64)
constexpr char kMagic[8] = {'Q', 'U', 'I', 'L', 'L', 'A', 'N', 'G'};
constexpr std::size_t kHeaderSize = 24;
constexpr std::size_t kSectionEntrySize = 24;

enum Section : std::uint32_t {
  kFold = 1,
  kScript,
  kLogProbability,
  kLogFollowTotal,
  kPairKeys,
  kPairWeights,
  kTopFollowers,
  kTopStart,
  kUnseen,
  kEnglishText,
  kEnglishOffsets,
  kSectionCount = kEnglishOffsets,
};

constexpr std::size_t kCharacters = ChineseModel::kCharacters;

template <typename T>
void Put(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

template <typename T>
T Get(std::string_view bytes, std::size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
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
    Put<std::uint32_t>(out, LanguageData::kVersion);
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

std::variant<LanguageData, std::string> LanguageData::FromBytes(std::string bytes,
                                                                std::string_view name) {
  const auto fail = [name](const std::string& why) {
    return std::string(name) + ": " + why + " (rebuild it, or reinstall Quillet)";
  };
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    return fail("not a Quillet language data file");
  }
  const std::string_view view = bytes;
  if (const auto version = Get<std::uint32_t>(view, 8); version != kVersion) {
    return fail("language data of version " + std::to_string(version) + ", where version " +
                std::to_string(kVersion) + " is needed");
  }
  const auto count = Get<std::uint32_t>(view, 12);
  if (Get<std::uint64_t>(view, 16) != bytes.size() || count > kSectionCount ||
      kHeaderSize + std::size_t{count} * kSectionEntrySize > bytes.size()) {
    return fail("the file is truncated or damaged");
  }

  auto data = LanguageData();
  auto storage = std::make_shared<const std::string>(std::move(bytes));
  const std::string_view all = *storage;
  struct Found {
    const char* data = nullptr;
    std::size_t count = 0;
    std::size_t element_size = 0;
  };
  Found found[kSectionCount + 1];
  for (std::size_t s = 0; s < count; ++s) {
    const std::size_t entry = kHeaderSize + s * kSectionEntrySize;
    const auto id = Get<std::uint32_t>(all, entry);
    const auto element_size = Get<std::uint32_t>(all, entry + 4);
    const auto offset = Get<std::uint64_t>(all, entry + 8);
    const auto elements = Get<std::uint64_t>(all, entry + 16);
    if (id == 0 || id > kSectionCount || element_size == 0 || element_size > 8 || offset % 8 != 0 ||
        offset > all.size() || elements > (all.size() - offset) / element_size) {
      return fail("the file is truncated or damaged");
    }
    found[id] = {all.data() + offset, static_cast<std::size_t>(elements), element_size};
  }
  bool whole = true;
  const auto span_of = [&found, &whole]<typename T>(Section id, std::size_t expected, T*) {
    const Found& f = found[id];
    if (f.data == nullptr || f.element_size != sizeof(T) ||
        (expected != 0 && f.count != expected)) {
      whole = false;
      return std::span<const T>();
    }
    return std::span<const T>(reinterpret_cast<const T*>(f.data), f.count);
  };
  ChineseModel::Tables t;
  t.fold = span_of(kFold, kCharacters, static_cast<char16_t*>(nullptr));
  t.script = span_of(kScript, kCharacters, static_cast<std::int8_t*>(nullptr));
  t.log_probability = span_of(kLogProbability, kCharacters, static_cast<float*>(nullptr));
  t.log_follow_total = span_of(kLogFollowTotal, kCharacters, static_cast<float*>(nullptr));
  t.pair_keys = span_of(kPairKeys, 0, static_cast<std::uint32_t*>(nullptr));
  t.pair_weights = span_of(kPairWeights, t.pair_keys.size(), static_cast<float*>(nullptr));
  t.top_followers = span_of(kTopFollowers, 0, static_cast<char16_t*>(nullptr));
  t.top_start = span_of(kTopStart, kCharacters + 1, static_cast<std::uint32_t*>(nullptr));
  const std::span<const float> unseen = span_of(kUnseen, 1, static_cast<float*>(nullptr));
  const std::span<const char> english_text = span_of(kEnglishText, 0, static_cast<char*>(nullptr));
  const std::span<const std::uint32_t> english_offsets =
      span_of(kEnglishOffsets, 0, static_cast<std::uint32_t*>(nullptr));
  // What the look-ups rely on: indices within their tables, keys in order.
  whole = whole && t.pair_weights.size() == t.pair_keys.size() && !english_offsets.empty() &&
          english_offsets.front() == 0 && english_offsets.back() == english_text.size() &&
          std::is_sorted(english_offsets.begin(), english_offsets.end()) &&
          std::adjacent_find(t.pair_keys.begin(), t.pair_keys.end(), std::greater_equal<>()) ==
              t.pair_keys.end() &&
          t.top_start.front() == 0 && t.top_start.back() == t.top_followers.size() &&
          std::is_sorted(t.top_start.begin(), t.top_start.end());
  if (!whole) return fail("the file is truncated or damaged");
  for (std::size_t w = 0; w + 1 < english_offsets.size(); ++w) {
    if (english_offsets[w + 1] == english_offsets[w] ||
        english_text[english_offsets[w + 1] - 1] != '\n') {
      return fail("the file is truncated or damaged");
    }
  }
  t.unseen_log_probability = unseen[0];
  data.chinese_ = ChineseModel(t);
  data.english_ =
      EnglishWords(std::string_view(english_text.data(), english_text.size()), english_offsets);
  data.storage_ = std::move(storage);
  return data;
}

std::variant<LanguageData, std::string> LanguageData::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return path + ": cannot open the language data (is Quillet installed whole?)";
  const std::streamoff size = file.tellg();
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  file.seekg(0);
  if (size < 0 || !file.read(bytes.data(), size)) {
    return path + ": cannot read the language data";
  }
  return FromBytes(std::move(bytes), path);
}

std::string LanguageDataPath(std::string_view installed_folder) {
  if (const std::string program = ProgramPath(); !program.empty()) {
    const std::string beside = program.substr(0, program.rfind('/') + 1) + LanguageData::kFileName;
    if (access(beside.c_str(), F_OK) == 0) return beside;
  }
  return std::string(installed_folder) + "/" + LanguageData::kFileName;
}

}  // namespace quillet
