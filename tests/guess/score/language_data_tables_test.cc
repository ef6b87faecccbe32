/*
 * Checks ExpandLanguage, which turns the packed sections of a language data file into the tables
 * the look-ups search, against sections written byte by byte. One test expands a valid set and
 * checks every table entry it yields; the other breaks one section or scalar at a time and expects
 * the whole expansion to be refused.
 */
#include "guess/score/language_data_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "guess/score/language_data_format.h"

namespace quillet {
namespace {

using language_file::AppendVarint;
using language_file::Zigzag;

// Sections written out by hand, so that the layout is held to itself and not only to its
// writer: 中 (U+4E2D), 国 (U+56FD) and 文 (U+6587) used, 國 (U+570B) folding to 国, the pairs
// 中文 and 中国, three English words.
struct HandMade {
  // Raw bytes of each section; Sections() returns views of them, so a HandMade must outlive what
  // it returns.
  std::string characters, log_probability, fold, groups, followers, pair_probability, english;

  HandMade() {
    // Characters are delta-coded: the first code point in full, then each gap less one, giving 中,
    // 国, 文 in code order.
    AppendVarint(characters, 0x4E2D);
    AppendVarint(characters, 0x56FD - 0x4E2D - 1);
    AppendVarint(characters, 0x6587 - 0x56FD - 1);
    log_probability = {4, 8, 2};  // in quarters: 中 -1, 国 -2, 文 -0.5; so 文 0, 中 1, 国 2
    // A fold is a code point, here 國, then the signed distance to its target, zigzag-coded: 0x56FD
    // - 0x570B is -14.
    AppendVarint(fold, 0x570B);
    AppendVarint(fold, Zigzag(0x56FD - 0x570B));
    // A group opens with its character's probability rank as a gap less one after the previous
    // rank, so 1 from -1 is rank 1, 中; the group's pair count follows.
    AppendVarint(groups, 1);  // 中, from -1
    AppendVarint(groups, 2);
    // Followers are ranks coded the same way within the group: 0 is rank 0, 文, and 1 then skips to
    // rank 2, 国.
    AppendVarint(followers, 0);  // 文
    AppendVarint(followers, 1);  // 国
    pair_probability = {1, 3};   // in halves: P(文 | 中) e^-0.5, P(国 | 中) e^-1.5
    AppendVarint(english, 3);
    AppendVarint(english, 15);
    // The length is given where a string opens with a NUL, which a plain literal would end at.
    // Each word is the count of bytes dropped from the previous word's end, the rest, and a line
    // feed: "\5cat" drops all of Paris, "\0s" makes cat into cats.
    english += std::string("\0Paris\n", 7) + "\5cat\n" + std::string("\0s\n", 3);
  }

  // The scalars are the log probability of a character the list lacks, -20, then the character and
  // pair steps, a quarter and a half.
  LanguageSections Sections() const {
    return {-20,  0.25f,  0.5f,      characters,       log_probability,
            fold, groups, followers, pair_probability, english};
  }
};

TEST(LanguageDataTablesTest, SectionsExpandToTheTablesTheLookUpsSearch) {
  const HandMade made;
  const std::optional<LanguageTables> t = ExpandLanguage(made.Sections());
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->fold[0x570B], 0x56FD);
  EXPECT_EQ(t->fold[0x56FD], 0x56FD);
  // Script is -1 for a form that folds to another, 1 for a fold target, 0 for a character that is
  // neither.
  EXPECT_EQ(t->script[0x570B], -1);
  EXPECT_EQ(t->script[0x56FD], 1);
  EXPECT_EQ(t->script[0x4E2D], 0);
  EXPECT_EQ(t->log_probability[0x4E2D], -1);
  EXPECT_EQ(t->log_probability[0x6587], -0.5);
  EXPECT_EQ(t->log_probability[0x56FD], -2);
  // 國 is folded but never listed, so it takes the unseen value.
  EXPECT_EQ(t->log_probability[0x570B], -20);
  // In code order, 国 before 文; the likeliest follower first.
  EXPECT_EQ(t->pair_keys, (std::vector<std::uint32_t>{0x4E2D56FD, 0x4E2D6587}));
  EXPECT_FLOAT_EQ(t->pair_probability[0], std::exp(-1.5f));
  EXPECT_FLOAT_EQ(t->pair_probability[1], std::exp(-0.5f));
  EXPECT_EQ(t->top_followers, (std::vector<char16_t>{0x6587, 0x56FD}));
  // top_start holds one offset per code point plus an end, so c's followers run from top_start[c]
  // up to top_start[c + 1].
  EXPECT_EQ(t->top_start[0x4E2D], 0u);
  EXPECT_EQ(t->top_start[0x4E2D + 1], 2u);
  EXPECT_EQ(t->top_start.back(), 2u);
  EXPECT_EQ(t->english_text, "Paris\ncat\ncats\n");
  // Words of 6, 4 and 5 bytes with their line feeds give offsets 0, 6, 10 and 15.
  EXPECT_EQ(t->english_offsets, (std::vector<std::uint32_t>{0, 6, 10, 15}));
}

// Each way a section can fail what the look-ups rely on, one at a time.
TEST(LanguageDataTablesTest, ASectionThatDoesNotHoldIsRefused) {
  struct Case {
    const char* what;
    std::function<void(HandMade&, LanguageSections&)> damage;
  };
  const auto varints = [](std::initializer_list<std::uint64_t> values) {
    std::string out;
    for (const std::uint64_t v : values) AppendVarint(out, v);
    return out;
  };
  // Words as (bytes dropped, what follows), with the count and size they add up to.
  const auto english = [](std::vector<std::pair<std::size_t, std::string>> entries) {
    std::string out, words;
    std::size_t size = 0, word = 0;
    for (const auto& [drop, rest] : entries) {
      // word tracks the length the decoder rebuilds: {0, "cat"}, {3, "cat"} gives 3, then 3 - 3 +
      // 3 = 3, for a size of 4 + 4 = 8.
      word = word - drop + rest.size();
      size += word + 1;
      words += static_cast<char>(drop) + rest + "\n";
    }
    AppendVarint(out, entries.size());
    AppendVarint(out, size);
    return out + words;
  };
  const std::vector<Case> cases = {
      {"a character past the plane",
       [&](HandMade& m, LanguageSections&) {
         m.characters = varints({0x4E2D, 0x56FD - 0x4E2D - 1, 0x10000});
       }},
      {"more characters than probabilities",
       [](HandMade& m, LanguageSections&) { m.log_probability.pop_back(); }},
      {"fewer characters than probabilities",
       [](HandMade& m, LanguageSections&) { m.log_probability += '\1'; }},
      {"a varint cut off", [](HandMade& m, LanguageSections&) { m.characters += '\x80'; }},
      {"a character folding to itself",
       [&](HandMade& m, LanguageSections&) {
         m.fold = varints({0x570B, 0});
       }},
      {"a fold past the plane",
       [&](HandMade& m, LanguageSections&) {
         m.fold = varints({0xFFF0, Zigzag(0x20)});
       }},
      {"a fold below zero",
       [&](HandMade& m, LanguageSections&) {
         m.fold = varints({0x10, Zigzag(-0x20)});
       }},
      {"a fold that folds again",
       [&](HandMade& m, LanguageSections&) {
         // 文 is reached by its gap from 國 and folds to 國, which folds in turn.
         m.fold = varints(
             {0x570B, Zigzag(0x56FD - 0x570B), 0x6587 - 0x570B - 1, Zigzag(0x570B - 0x6587)});
       }},
      {"a fold without its target", [&](HandMade& m, LanguageSections&) { m.fold.pop_back(); }},
      {"a group past the last rank",
       [&](HandMade& m, LanguageSections&) {
         // Starting from -1, a value of 3 gives rank 3, past 国 at rank 2.
         m.groups = varints({3, 2});
       }},
      {"a group of no pairs",
       [&](HandMade& m, LanguageSections&) {
         m.groups = varints({1, 2, 0, 0});
       }},
      {"a follower past the last rank",
       [&](HandMade& m, LanguageSections&) {
         m.followers = varints({0, 2});
       }},
      {"followers left over",
       [&](HandMade& m, LanguageSections&) {
         m.followers = varints({0, 0, 0});
       }},
      {"more pairs than probabilities",
       [](HandMade& m, LanguageSections&) { m.pair_probability.pop_back(); }},
      {"fewer pairs than probabilities",
       [](HandMade& m, LanguageSections&) { m.pair_probability += '\1'; }},
      {"words out of order",
       [&](HandMade& m, LanguageSections&) {
         // Dropping all of cat to write Paris breaks byte order, where upper-case letters come
         // before lower-case ones.
         m.english = english({{0, "cat"}, {3, "Paris"}, {0, "s"}});
       }},
      {"a word twice",
       [&](HandMade& m, LanguageSections&) {
         m.english = english({{0, "cat"}, {3, "cat"}});
       }},
      {"more dropped than the word before holds",
       [](HandMade& m, LanguageSections&) { m.english[2] = '\1'; }},
      {"an empty word",
       [&](HandMade& m, LanguageSections&) {
         m.english = english({{0, "cat"}, {0, ""}});
       }},
      {"a word that does not end", [](HandMade& m, LanguageSections&) { m.english.pop_back(); }},
      {"more words than the section holds",
       [](HandMade& m, LanguageSections&) { m.english[0] = 4; }},
      {"text of another size than the words'",
       [](HandMade& m, LanguageSections&) { m.english[1] = 16; }},
      {"a word longer than any looked up",
       [&](HandMade& m, LanguageSections&) {
         // Forty-one letters, then a word that drops them all to leave b.
         m.english = english({{0, std::string(41, 'a')}, {41, "b"}});
       }},
      {"a step of nothing", [](HandMade&, LanguageSections& s) { s.pair_step = 0; }},
      {"a step of no number", [](HandMade&, LanguageSections& s) { s.character_step = NAN; }},
      {"a step past what a float keeps",
       [](HandMade&, LanguageSections& s) { s.character_step = 1e37f; }},
      {"an unseen probability above one",
       [](HandMade&, LanguageSections& s) { s.unseen_log_probability = 0.5f; }},
      {"an unseen probability of no number",
       [](HandMade&, LanguageSections& s) { s.unseen_log_probability = -INFINITY; }},
  };
  for (const Case& c : cases) {
    // A fresh set each time, so each case carries only its own damage.
    HandMade made;
    LanguageSections sections = made.Sections();
    c.damage(made, sections);
    // The views follow the strings the damage changed.
    sections.characters = made.characters;
    sections.log_probability = made.log_probability;
    sections.fold = made.fold;
    sections.pair_groups = made.groups;
    sections.pair_followers = made.followers;
    sections.pair_probability = made.pair_probability;
    sections.english_words = made.english;
    EXPECT_FALSE(ExpandLanguage(sections).has_value()) << c.what;
  }
}

}  // namespace
}  // namespace quillet
