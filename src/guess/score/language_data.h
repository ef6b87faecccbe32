#pragma once

// The guess's language data, one value: how often Chinese characters and pairs of them are used
// (from the word list of the Rime input method, Debian's rime-essay) and the English words (the
// en_US dictionary of Hunspell, Debian's hunspell-en-us, expanded to its word forms). The build
// writes it into one file (tools/generate_language_data); the programs load it once and pass it
// down. Copies share the one read-only storage.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "guess/score/chinese_model.h"
#include "guess/score/english_words.h"

namespace quillet {

class LanguageData {
 public:
  // The file's name where the programs look for it: beside the program in a build tree, else
  // in the installed data folder.
  static constexpr char kFileName[] = "language.dat";
  // What a file of another layout says first; the loader takes only its own.
  static constexpr std::uint32_t kVersion = 1;

  // The data of a file, or why it cannot be used: one line that names the file.
  static std::variant<LanguageData, std::string> Load(const std::string& path);
  // The same from the file's bytes; name stands for the file in the message.
  static std::variant<LanguageData, std::string> FromBytes(std::string bytes,
                                                           std::string_view name);

  const ChineseModel& Chinese() const { return chinese_; }
  const EnglishWords& English() const { return english_; }

 private:
  LanguageData() = default;

  std::shared_ptr<const std::string> storage_;
  ChineseModel chinese_;
  EnglishWords english_;
};

// What a data file is made from: a word list of "word<TAB>weight" lines in UTF-8 (Rime's
// essay.txt), and English words one to a line.
struct LanguageSources {
  std::string_view chinese_words;
  std::string_view english_words;
};

// The bytes of the data file, as the generator writes it and the tests build small ones.
std::string BuildLanguageData(const LanguageSources& sources);

// Where the programs find the data file: beside the program when it is there (a build tree),
// else in installed_folder.
std::string LanguageDataPath(std::string_view installed_folder);

}  // namespace quillet
