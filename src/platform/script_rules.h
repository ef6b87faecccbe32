#pragma once

// The rules of ICU's Simplified-Traditional and Traditional-Simplified transliterators, read off
// them and matched as ICU matches rule-based rules, without ICU's per-character overhead. Private
// to src/platform/.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::codepage::internal {

class ScriptRules {
 public:
  // From the text of the rules as ICU writes them back (Transliterator::toRules): lines of
  // "ante{key}post > output;" where key and output are literal characters and each context is
  // literal characters or sets of them. Null for anything else, which ICU itself then runs.
  static std::unique_ptr<ScriptRules> Parse(std::u16string_view rules);

  // Left to right, at each position the first rule, in the rules' order, whose key is there,
  // whose post context follows it and whose ante context precedes it in what was already
  // written; its output replaces the key. A character no rule takes stays.
  std::u16string Apply(std::u16string_view text) const;

 private:
  struct Element {
    char16_t character = 0;     // a literal character
    std::vector<char16_t> set;  // or one of these, sorted
    bool Matches(char16_t c) const;
  };
  struct Rule {
    std::vector<Element> ante;  // in text order
    std::u16string key;
    std::vector<Element> post;
    std::u16string output;
  };

  ScriptRules() = default;
  bool Matches(const Rule& rule, std::u16string_view text, std::size_t at,
               const std::u16string& written) const;

  std::vector<Rule> rules_;
  // The rules whose key starts with a character: rule_indices_[first_[c]] to [first_[c + 1]].
  std::vector<std::uint32_t> first_;
  std::vector<std::uint32_t> rule_indices_;
};

}  // namespace quillet::codepage::internal
