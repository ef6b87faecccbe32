#pragma once

// The guess's language data, one value: how often Chinese characters and pairs of them are used
// (from the word list of the Rime input method, Debian's rime-essay) and the English words (the
// en_US dictionary of Hunspell, Debian's hunspell-en-us, expanded to its word forms). The build
// writes it into one small file (tools/generate_language_data.cc); the programs load it once,
// which expands it into the tables the look-ups use, and pass it down. Copies share the one
// read-only storage.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "guess/score/chinese_model.h"
#include "guess/score/english_words.h"

namespace quillet {

struct LanguageTables;

class LanguageData {
 public:
  // The file's name where the programs look for it: beside the program in a build tree, else
  // in the installed data folder.
  static constexpr char kFileName[] = "language.dat";

  // The data of a file, or why it cannot be used: one line that names the file.
  static std::variant<LanguageData, std::string> Load(const std::string& path);
  // The same from the file's bytes; name stands for the file in the message.
  static std::variant<LanguageData, std::string> FromBytes(std::string bytes,
                                                           std::string_view name);

  const ChineseModel& Chinese() const { return chinese_; }
  const EnglishWords& English() const { return english_; }

 private:
  LanguageData() = default;

  std::shared_ptr<const LanguageTables> storage_;
  ChineseModel chinese_;
  EnglishWords english_;
};

}  // namespace quillet
