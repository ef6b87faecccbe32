/*
 * Applies a generated rule table to UTF-16 text, left to right. Apply uses a bitmap and a binary
 * search to find the current unit's run of rules, then tries them in order through Matches. The
 * first rule that matches writes its output and skips its key; if none matches, the unit is
 * copied.
 */
#include "codec/script_mapping.h"

#include <algorithm>

namespace quillet::codec {

// A one-character element is compared directly; a larger one is a sorted set, searched by binary
// search.
bool ScriptMapping::ElementMatches(const ScriptElement& element, char16_t c) const {
  const char16_t* first = data_.characters + element.offset;
  const char16_t* last = first + element.count;
  return element.count == 1 ? *first == c : std::binary_search(first, last, c);
}

bool ScriptMapping::Matches(const ScriptRule& rule, std::u16string_view text, std::size_t at,
                            std::u16string_view written) const {
  const std::u16string_view key(data_.characters + rule.key_offset, rule.key_length);
  const std::size_t key_end = at + key.size();
  // The key and every post-context element must fit inside the input, and the post context is read
  // from the input just past the key.
  if (key_end + rule.post_count > text.size() || text.compare(at, key.size(), key) != 0) {
    return false;
  }
  if (written.size() < rule.ante_count) return false;
  for (std::size_t k = 0; k < rule.post_count; ++k) {
    if (!ElementMatches(data_.elements[rule.post_offset + k], text[key_end + k])) return false;
  }
  // Ante context is matched against the output, ending at its last unit: with ante_count 2 and
  // written "xyz", the elements are compared with "yz".
  const std::size_t ante_start = written.size() - rule.ante_count;
  for (std::size_t k = 0; k < rule.ante_count; ++k) {
    if (!ElementMatches(data_.elements[rule.ante_offset + k], written[ante_start + k])) {
      return false;
    }
  }
  return true;
}

std::u16string ScriptMapping::Apply(std::u16string_view text) const {
  std::u16string written;
  written.reserve(text.size() + text.size() / 8);
  for (std::size_t at = 0; at < text.size();) {
    const char16_t c = text[at];
    bool replaced = false;
    // The bitmap passes over units that no key starts with; when the bit is set, the unit is among
    // first_characters, so lower_bound gives its index.
    if ((data_.starts_rules[c >> 5] >> (c & 31) & 1) != 0) {
      const char16_t* end = data_.first_characters + data_.first_count;
      const auto i = static_cast<std::size_t>(std::lower_bound(data_.first_characters, end, c) -
                                              data_.first_characters);
      // A character's rules end where the next character's rules begin, or at rule_count for the
      // last character.
      const std::size_t last =
          i + 1 < data_.first_count ? data_.first_rules[i + 1] : data_.rule_count;
      for (std::size_t k = data_.first_rules[i]; k < last; ++k) {
        const ScriptRule& rule = data_.rules[k];
        if (Matches(rule, text, at, written)) {
          written.append(data_.characters + rule.output_offset, rule.output_length);
          at += rule.key_length;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) {
      written += c;
      ++at;
    }
  }
  return written;
}

}  // namespace quillet::codec
