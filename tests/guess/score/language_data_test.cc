#include "guess/score/language_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "guess/score/language_data_format.h"
#include "guess/test_language.h"

namespace quillet {
namespace {

using language_file::kHeaderSize;

std::string Complaint(std::string bytes) {
  std::variant<LanguageData, std::string> data = LanguageData::FromBytes(std::move(bytes), "x.dat");
  const auto* why = std::get_if<std::string>(&data);
  return why != nullptr ? *why : "(loaded)";
}

// A file changed where the checksum does not see it: what its sections hold must be checked.
std::string Resealed(std::string bytes) {
  const std::uint64_t checksum =
      language_file::Checksum(std::string_view(bytes).substr(kHeaderSize));
  std::memcpy(bytes.data() + language_file::kChecksumAt, &checksum, sizeof checksum);
  return bytes;
}

const std::string kDamaged =
    "x.dat: the file is truncated or damaged (rebuild it, or reinstall Quillet)";

TEST(LanguageDataTest, AFileThatIsMissingTruncatedOrOfAnotherVersionSaysSoByName) {
  const std::string whole = BuildLanguageData({"中文\t3\n", "cat\ndog\n"});
  EXPECT_EQ(Complaint(whole), "(loaded)");
  EXPECT_EQ(Complaint(""),
            "x.dat: not a Quillet language data file (rebuild it, or reinstall Quillet)");
  EXPECT_EQ(Complaint("GIF89a and more"), Complaint(""));
  // Cut in a section, in the section table, in the header's checksum, in its version.
  for (const std::size_t cut :
       {whole.size() - 1, whole.size() / 2, kHeaderSize + 10, kHeaderSize - 1, std::size_t{10}}) {
    EXPECT_EQ(Complaint(whole.substr(0, cut)), kDamaged) << cut;
  }
  std::string other_version = whole;
  other_version[8] = 9;
  EXPECT_EQ(Complaint(other_version),
            "x.dat: language data of version 9, where version 2 is needed (rebuild it, or "
            "reinstall Quillet)");
  // A section that points past the end, whatever the header says of the size.
  std::string past_end = whole;
  past_end[kHeaderSize + 8] = '\x7F';
  EXPECT_EQ(Complaint(past_end), kDamaged);
  EXPECT_EQ(Complaint(Resealed(past_end)), kDamaged);
  // An English word that does not end in its line feed, where the look-ups stop.
  std::string unended = whole;
  unended[unended.rfind("cat\n") + 3] = 'x';
  EXPECT_EQ(Complaint(unended), kDamaged);
  EXPECT_EQ(Complaint(Resealed(unended)), kDamaged);

  const std::string missing = "/nonexistent/language.dat";
  std::variant<LanguageData, std::string> none = LanguageData::Load(missing);
  ASSERT_TRUE(std::holds_alternative<std::string>(none));
  EXPECT_EQ(
      std::get<std::string>(none),
      "/nonexistent/language.dat: cannot open the language data (is Quillet installed whole?)");
}

// Damage the sections' own checks would let through (a character that folds to another one)
// is refused all the same.
TEST(LanguageDataTest, AnyChangedByteIsRefused) {
  const std::string whole = BuildLanguageData({"中文\t3\n國家\t2\n", "cat\ndog\n"});
  for (std::size_t at = 12; at < whole.size(); ++at) {  // past the name and the version
    std::string changed = whole;
    changed[at] = static_cast<char>(changed[at] ^ 0x10);
    ASSERT_EQ(Complaint(changed), kDamaged) << at;
  }
}

// Every byte changed, with the checksum made good again: the file is refused or it loads, and
// then its look-ups stay inside their tables (the sanitizers' build runs this too).
TEST(LanguageDataTest, SectionsThatDoNotHoldAreRefusedWhateverTheChecksumSays) {
  const std::string whole =
      BuildLanguageData({"中文\t3\n中国\t1\n文字\t4\n國家\t2\n", "cat\ndog\nParis\n"});
  // The header and the section table, and the start and end of each section: the fold's
  // middle is thousands of bytes like its ends.
  const std::size_t sections = language_file::kSectionCount;
  std::vector<bool> tested(whole.size(), false);
  for (std::size_t at = 0; at < kHeaderSize + sections * language_file::kSectionEntrySize; ++at) {
    tested[at] = true;
  }
  for (std::size_t s = 0; s < sections; ++s) {
    std::uint64_t offset, count;
    std::uint32_t element_size;
    const std::size_t entry = kHeaderSize + s * language_file::kSectionEntrySize;
    std::memcpy(&element_size, whole.data() + entry + 4, 4);
    std::memcpy(&offset, whole.data() + entry + 8, 8);
    std::memcpy(&count, whole.data() + entry + 16, 8);
    const std::size_t end = offset + count * element_size;
    for (std::size_t at = offset; at < end; ++at) {
      tested[at] = at < offset + 96 || at + 96 >= end;
    }
  }
  int loaded = 0, refused = 0;
  for (std::size_t at = 0; at < whole.size(); ++at) {
    if (!tested[at] || (at >= language_file::kChecksumAt && at < kHeaderSize)) continue;
    for (const int flip : {0x01, 0x80, 0x7F}) {
      std::string changed = whole;
      changed[at] = static_cast<char>(changed[at] ^ flip);
      std::variant<LanguageData, std::string> data =
          LanguageData::FromBytes(Resealed(changed), "x.dat");
      if (const auto* why = std::get_if<std::string>(&data)) {
        ASSERT_EQ(why->rfind("x.dat: ", 0), 0u) << *why;
        ++refused;
        continue;
      }
      ++loaded;
      const LanguageData& language = std::get<LanguageData>(data);
      const ChineseModel& model = language.Chinese();
      for (const char32_t c : {U'中', U'文', U'國', U'国', U'\uFFFF', U'\U00020000', U'\0'}) {
        const char32_t folded = model.Fold(c);
        EXPECT_LE(model.LogProbability(folded), 0) << at;
        EXPECT_LE(model.LogProbabilityAfter(model.Fold(U'中'), folded), 0) << at;
        for (const char16_t follower : model.TopFollowers(folded)) {
          EXPECT_LE(model.LogProbabilityAfter(folded, follower), 0) << at;
        }
        (void)model.ScriptOf(c);
      }
      for (const char* word : {"cat", "Cat", "DOG", "Paris", "PARIS", "x"}) {
        (void)language.English().Contains(word);
      }
    }
  }
  // Both happen: most damage is caught, some reads as another model.
  EXPECT_GT(refused, 0);
  EXPECT_GT(loaded, 0);
}

TEST(LanguageDataTest, EnglishWordsAreFoundAsHunspellFindsThem) {
  const LanguageData language = SmallLanguage("", "hello\nParis\nNASA\niPhone\n");
  const EnglishWords& english = language.English();
  EXPECT_EQ(english.size(), 4u);
  for (const char* word : {"hello", "Hello", "HELLO", "Paris", "PARIS", "NASA", "iPhone"}) {
    EXPECT_TRUE(english.Contains(word)) << word;
  }
  for (const char* word :
       {"paris", "hELLO", "nasa", "Nasa", "iphone", "IPHONE", "hell", "", "helloo"}) {
    EXPECT_FALSE(english.Contains(word)) << word;
  }
  // The build's own dictionary.
  for (const char* word : {"the", "report", "Please", "WORLD", "colors"}) {
    EXPECT_TRUE(StandardLanguage().English().Contains(word)) << word;
  }
  EXPECT_FALSE(StandardLanguage().English().Contains("xK9fQ2pL7"));
}

// Every caller asks for a run of ASCII letters of at most EnglishWords::kLongestWord: the file
// keeps only those, and of each word one copy, in order whatever the dictionary's.
TEST(LanguageDataTest, TheEnglishListKeepsTheWordsLookUpsAskFor) {
  const std::string longest(EnglishWords::kLongestWord, 'a');
  const LanguageData language =
      SmallLanguage("", "zebra\ncat's\n1st\ncat\r\n\n" + longest + "\n" + longest + "a\nzebra\n");
  const EnglishWords& english = language.English();
  EXPECT_EQ(english.size(), 3u);
  for (const std::string& word : {std::string("cat"), std::string("zebra"), longest}) {
    EXPECT_TRUE(english.Contains(word)) << word;
  }
}

}  // namespace
}  // namespace quillet
