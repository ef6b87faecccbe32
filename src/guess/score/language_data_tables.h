#pragma once

// What the language data file's sections expand to when it is loaded: the tables the Chinese
// model and the English words look things up in (see language_data_format.h for the sections).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The sections of a file as they stand, each the bytes its entry points to.
struct LanguageSections {
  float unseen_log_probability = 0;
  float character_step = 0;
  float pair_step = 0;
  std::string_view characters;
  std::string_view log_probability;
  std::string_view fold;
  std::string_view pair_groups;
  std::string_view pair_followers;
  std::string_view pair_probability;
  std::string_view english_words;
};

struct LanguageTables {
  // Indexed by a character: see ChineseModel::Tables.
  std::vector<char16_t> fold;
  std::vector<std::int8_t> script;
  std::vector<float> log_probability;
  std::vector<std::uint32_t> pair_keys;
  std::vector<float> pair_probability;
  std::vector<char16_t> top_followers;
  std::vector<std::uint32_t> top_start;
  float unseen_log_probability = 0;
  // The words in byte order, each ended by "\n", and where each begins, and the end.
  std::string english_text;
  std::vector<std::uint32_t> english_offsets;
};

// The tables, or nothing when a section is damaged: every number within what the look-ups
// index, every list in the order they search it.
std::optional<LanguageTables> ExpandLanguage(const LanguageSections& sections);

}  // namespace quillet
