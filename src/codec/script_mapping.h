#pragma once

// Simplified to traditional Chinese and back, by the rules of ICU's Simplified-Traditional and
// Traditional-Simplified transliterators, generated from them and matched as ICU matches
// rule-based rules.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillet::codec {

// A context element: one character, or any of a sorted set of them.
struct ScriptElement {
  std::uint32_t offset;  // into the characters
  std::uint32_t count;
};

struct ScriptRule {
  std::uint32_t key_offset;  // into the characters
  std::uint16_t key_length;
  std::uint16_t output_length;
  std::uint32_t output_offset;
  std::uint32_t ante_offset;  // into the elements, in text order
  std::uint16_t ante_count;
  std::uint16_t post_count;
  std::uint32_t post_offset;
};

// The rules sorted by the first character of their key, in the transliterator's order among
// those with the same first character.
struct ScriptRulesData {
  const char16_t* characters;
  const ScriptElement* elements;
  const ScriptRule* rules;
  std::size_t rule_count;
  const std::uint32_t* starts_rules;  // [c >> 5] bit (c & 31): whether a key starts with c
  const char16_t* first_characters;   // sorted: each character a key starts with
  const std::uint16_t* first_rules;   // [i]: the first rule of first_characters[i]
  std::size_t first_count;
};

class ScriptMapping {
 public:
  constexpr explicit ScriptMapping(const ScriptRulesData& data) : data_(data) {}

  // Left to right, at each position the first rule whose key is there, whose post context
  // follows it and whose ante context precedes it in what was already written; its output
  // replaces the key. A character no rule takes stays.
  std::u16string Apply(std::u16string_view text) const;

 private:
  bool Matches(const ScriptRule& rule, std::u16string_view text, std::size_t at,
               std::u16string_view written) const;
  bool ElementMatches(const ScriptElement& element, char16_t c) const;

  ScriptRulesData data_;
};

extern const ScriptMapping kSimplifiedToTraditional;
extern const ScriptMapping kTraditionalToSimplified;

}  // namespace quillet::codec
