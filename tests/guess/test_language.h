#pragma once

// The guess's language data for the tests: the file the build wrote, for the tests that read
// real text, and small ones built from a few words, for the tests that pin exact values.

#include <string>
#include <string_view>
#include <variant>

#include "guess/guess.h"
#include "guess/score/language_data.h"
#include "language_data_writer.h"

namespace quillet {

inline LanguageData LanguageFromBytes(std::string bytes) {
  std::variant<LanguageData, std::string> data = LanguageData::FromBytes(std::move(bytes), "test");
  if (const auto* why = std::get_if<std::string>(&data)) throw std::runtime_error(*why);
  return std::get<LanguageData>(std::move(data));
}

// A model of a few words ("word<TAB>weight" lines) and English words, one to a line.
inline LanguageData SmallLanguage(std::string_view chinese_words,
                                  std::string_view english_words = "") {
  return LanguageFromBytes(BuildLanguageData({chinese_words, english_words}));
}

// The build's data file, loaded once for all the tests of a program.
inline const GuessContext& StandardGuessContext() {
  static const GuessContext context = [] {
    std::variant<LanguageData, std::string> data = LanguageData::Load(QUILLET_TEST_LANGUAGE_DATA);
    if (const auto* why = std::get_if<std::string>(&data)) throw std::runtime_error(*why);
    return GuessContext(std::get<LanguageData>(std::move(data)), FileTypes::FromLibmagic());
  }();
  return context;
}

inline const LanguageData& StandardLanguage() { return StandardGuessContext().Language(); }

}  // namespace quillet
