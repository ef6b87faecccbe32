#pragma once

#include <string>
#include <string_view>

namespace quillet {

// What a data file is made from: a word list of "word<TAB>weight" lines in UTF-8 (Rime's
// essay.txt), and English words one to a line.
struct LanguageSources {
  std::string_view chinese_words;
  std::string_view english_words;
};

// The bytes of the language data file.
std::string BuildLanguageData(const LanguageSources& sources);

}  // namespace quillet
