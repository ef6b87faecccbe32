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

// The bytes of the language data file (language_data_format.h): small, for its download; the
// loader expands it. Throws std::range_error when a probability is past what the file keeps.
std::string BuildLanguageData(const LanguageSources& sources);

}  // namespace quillet
