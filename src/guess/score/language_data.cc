/*
 * Turns the bytes of a language data file into a LanguageData. FromBytes checks the magic and the
 * version, FindSections checks the header, checksum and section table and picks out each section,
 * and ExpandLanguage builds the tables. The ChineseModel and EnglishWords then receive spans into
 * those tables, which a shared pointer owns, so every copy of the LanguageData keeps the spans
 * valid. Load only reads a whole file and hands its bytes to FromBytes.
 */
#include "guess/score/language_data.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <optional>

#include "guess/score/language_data_format.h"
#include "guess/score/language_data_tables.h"

namespace quillet {
namespace {

static_assert(std::endian::native == std::endian::little, "the data file is little-endian");

using namespace language_file;

template <typename T>
T Get(std::string_view bytes, std::size_t at) {
  // Every caller first checks that the bytes reach at + sizeof(T); memcpy allows unaligned
  // offsets.
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
}

// The sections of a file whose header and section table hold, or nothing when they point
// outside it or a section is missing or of the wrong shape.
std::optional<LanguageSections> FindSections(std::string_view all) {
  if (all.size() < kHeaderSize) return std::nullopt;
  // Per the header layout, byte 12 holds the section count, 16 the file size and kChecksumAt the
  // checksum.
  const auto count = Get<std::uint32_t>(all, 12);
  // The recorded size must match the real one, and the section table must fit, before any entry is
  // read; the checksum covers every byte after the header.
  if (Get<std::uint64_t>(all, 16) != all.size() || count > kSectionCount ||
      kHeaderSize + std::size_t{count} * kSectionEntrySize > all.size() ||
      Get<std::uint64_t>(all, kChecksumAt) != Checksum(all.substr(kHeaderSize))) {
    return std::nullopt;
  }
  // Indexed by section id, which starts at 1, so slot 0 stays empty.
  std::optional<std::string_view> found[kSectionCount + 1];
  for (std::size_t s = 0; s < count; ++s) {
    const std::size_t entry = kHeaderSize + s * kSectionEntrySize;
    const auto id = Get<std::uint32_t>(all, entry);
    const auto element_size = Get<std::uint32_t>(all, entry + 4);
    const auto offset = Get<std::uint64_t>(all, entry + 8);
    const auto elements = Get<std::uint64_t>(all, entry + 16);
    // Numbers are four bytes, streams of varints and words one. A section twice leaves
    // another missing.
    const std::uint32_t expected = id == kUnseen || id == kSteps ? 4 : 1;
    // Checking offset against the size first keeps all.size() - offset from wrapping, and dividing
    // rather than multiplying keeps a huge element count from overflowing.
    if (id == 0 || id > kSectionCount || element_size != expected || offset % 8 != 0 ||
        offset > all.size() || elements > (all.size() - offset) / expected) {
      return std::nullopt;
    }
    found[id] = all.substr(offset, elements * expected);
  }
  for (std::uint32_t id = 1; id <= kSectionCount; ++id) {
    if (!found[id]) return std::nullopt;
  }
  // kUnseen holds one float; kSteps holds two, the character step and then the pair step.
  if (found[kUnseen]->size() != 4 || found[kSteps]->size() != 8) return std::nullopt;
  LanguageSections s;
  s.unseen_log_probability = Get<float>(*found[kUnseen], 0);
  s.character_step = Get<float>(*found[kSteps], 0);
  s.pair_step = Get<float>(*found[kSteps], 4);
  s.characters = *found[kCharactersUsed];
  s.log_probability = *found[kLogProbability];
  s.fold = *found[kFold];
  s.pair_groups = *found[kPairGroups];
  s.pair_followers = *found[kPairFollowers];
  s.pair_probability = *found[kPairProbability];
  s.english_words = *found[kEnglishWords];
  return s;
}

}  // namespace

std::variant<LanguageData, std::string> LanguageData::FromBytes(std::string bytes,
                                                                std::string_view name) {
  const auto fail = [name](const std::string& why) {
    return std::string(name) + ": " + why + " (rebuild it, or reinstall Quillet)";
  };
  // The magic is tested before the version, so a file of another kind gets its own message.
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    return fail("not a Quillet language data file");
  }
  if (bytes.size() < 12) return fail("the file is truncated or damaged");
  // The version is the four bytes after the eight-byte magic.
  if (const auto version = Get<std::uint32_t>(bytes, 8); version != language_file::kVersion) {
    return fail("language data of version " + std::to_string(version) + ", where version " +
                std::to_string(language_file::kVersion) + " is needed");
  }
  std::optional<LanguageTables> tables;
  if (const std::optional<LanguageSections> sections = FindSections(bytes)) {
    // ExpandLanguage can still reject sections that FindSections accepted; either failure gives
    // the same message.
    tables = ExpandLanguage(*sections);
  }
  if (!tables) return fail("the file is truncated or damaged");

  auto data = LanguageData();
  // The tables move onto the heap before the models take spans into them, and storage_ keeps them
  // alive for every copy.
  const auto storage = std::make_shared<const LanguageTables>(std::move(*tables));
  const LanguageTables& t = *storage;
  data.chinese_ = ChineseModel({
      .fold = t.fold,
      .script = t.script,
      .log_probability = t.log_probability,
      .pair_keys = t.pair_keys,
      .pair_probability = t.pair_probability,
      .top_followers = t.top_followers,
      .top_start = t.top_start,
      .unseen_log_probability = t.unseen_log_probability,
  });
  data.english_ = EnglishWords(t.english_text, t.english_offsets);
  data.storage_ = storage;
  return data;
}

std::variant<LanguageData, std::string> LanguageData::Load(const std::string& path) {
  // Opening at the end lets tellg report the size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return path + ": cannot open the language data (is Quillet installed whole?)";
  const std::streamoff size = file.tellg();
  // tellg gives -1 on failure; the buffer is then empty and the check below reports the error.
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  file.seekg(0);
  if (size < 0 || !file.read(bytes.data(), size)) {
    return path + ": cannot read the language data";
  }
  return FromBytes(std::move(bytes), path);
}

}  // namespace quillet
