#include "guess/score/language_data.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "guess/score/language_data_format.h"

namespace quillet {
namespace {

static_assert(std::endian::native == std::endian::little, "the data file is little-endian");

using namespace language_file;

constexpr std::size_t kCharacters = ChineseModel::kCharacters;

template <typename T>
T Get(std::string_view bytes, std::size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
}

}  // namespace

std::variant<LanguageData, std::string> LanguageData::FromBytes(std::string bytes,
                                                                std::string_view name) {
  const auto fail = [name](const std::string& why) {
    return std::string(name) + ": " + why + " (rebuild it, or reinstall Quillet)";
  };
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    return fail("not a Quillet language data file");
  }
  const std::string_view view = bytes;
  if (const auto version = Get<std::uint32_t>(view, 8); version != language_file::kVersion) {
    return fail("language data of version " + std::to_string(version) + ", where version " +
                std::to_string(language_file::kVersion) + " is needed");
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

}  // namespace quillet
