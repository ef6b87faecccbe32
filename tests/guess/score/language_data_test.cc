#include "guess/score/language_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "guess/test_language.h"

namespace quillet {
namespace {

std::string Complaint(std::string bytes) {
  std::variant<LanguageData, std::string> data = LanguageData::FromBytes(std::move(bytes), "x.dat");
  const auto* why = std::get_if<std::string>(&data);
  return why != nullptr ? *why : "(loaded)";
}

TEST(LanguageDataTest, AFileThatIsMissingTruncatedOrOfAnotherVersionSaysSoByName) {
  const std::string whole = BuildLanguageData({"中文\t3\n", "cat\ndog\n"});
  EXPECT_EQ(Complaint(whole), "(loaded)");
  EXPECT_EQ(Complaint(""),
            "x.dat: not a Quillet language data file (rebuild it, or reinstall Quillet)");
  EXPECT_EQ(Complaint("GIF89a and more"), Complaint(""));
  const std::string damaged =
      "x.dat: the file is truncated or damaged (rebuild it, or reinstall Quillet)";
  for (const std::size_t cut : {whole.size() - 1, whole.size() / 2, std::size_t{30}}) {
    EXPECT_EQ(Complaint(whole.substr(0, cut)), damaged) << cut;
  }
  std::string other_version = whole;
  other_version[8] = 9;
  EXPECT_EQ(Complaint(other_version),
            "x.dat: language data of version 9, where version 1 is needed (rebuild it, or "
            "reinstall Quillet)");
  // A section that points past the end, whatever the header says of the size.
  std::string past_end = whole;
  past_end[24 + 8] = '\x7F';
  EXPECT_EQ(Complaint(past_end), damaged);
  // An English word that does not end in its line feed, where the look-ups stop.
  std::string unended = whole;
  unended[unended.rfind("cat\n") + 3] = 'x';
  EXPECT_EQ(Complaint(unended), damaged);

  const std::string missing = "/nonexistent/language.dat";
  std::variant<LanguageData, std::string> none = LanguageData::Load(missing);
  ASSERT_TRUE(std::holds_alternative<std::string>(none));
  EXPECT_EQ(
      std::get<std::string>(none),
      "/nonexistent/language.dat: cannot open the language data (is Quillet installed whole?)");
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

}  // namespace
}  // namespace quillet
