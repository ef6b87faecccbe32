/*
 * Reads rules of the form ante{key}post > output; and applies them to UTF-16 text. Parse reads
 * each line's sides into Elements, requires a literal nonempty key and a literal output, and
 * returns null on any line it cannot read. It then groups rule indices by the key's first unit, so
 * that at each position Apply tries only the rules that can start there, in their listed order.
 */
#include "platform/script_rules.h"

#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace quillet::codepage::internal {
namespace {

constexpr std::u16string_view kArrow = u" > ";

// These characters have a meaning in ICU rule syntax; one outside brackets makes read_elements
// fail, so Parse returns null.
bool IsSyntax(char16_t c) {
  return std::u16string_view(u" \t{}[]<>;=$\\'|()*+?^&:-!\"#%,./@").find(c) !=
         std::u16string_view::npos;
}

}  // namespace

bool ScriptRules::Element::Matches(char16_t c) const {
  // A literal element has an empty set; Parse fills a set in ascending order, as binary_search
  // needs.
  return set.empty() ? c == character : std::binary_search(set.begin(), set.end(), c);
}

std::unique_ptr<ScriptRules> ScriptRules::Parse(std::u16string_view text) {
  auto rules = std::unique_ptr<ScriptRules>(new ScriptRules());
  // Reads the elements of a context or key: literal characters and [sets].
  const auto read_elements = [](std::u16string_view part, std::vector<Element>& elements) {
    for (std::size_t i = 0; i < part.size();) {
      const char16_t c = part[i];
      if (U16_IS_SURROGATE(c)) return false;
      if (c == u'[') {
        const std::size_t close = part.find(u']', i);
        if (close == std::u16string_view::npos) return false;
        const std::u16string_view pattern = part.substr(i, close + 1 - i);
        // A nested set cannot be told apart by the single search for ']', so it is refused.
        if (pattern.find(u'[', 1) != std::u16string_view::npos) return false;  // nested
        UErrorCode error = U_ZERO_ERROR;
        const icu::UnicodeSet set(
            icu::UnicodeString(false, pattern.data(), static_cast<int32_t>(pattern.size())), error);
        // The set's ranges are sorted, so the last range's end is its largest member; any member
        // past U+FFFF refuses the set.
        if (U_FAILURE(error) || set.isEmpty() ||
            set.getRangeEnd(set.getRangeCount() - 1) > 0xFFFF) {
          return false;
        }
        Element element;
        for (int32_t r = 0; r < set.getRangeCount(); ++r) {
          for (UChar32 m = set.getRangeStart(r); m <= set.getRangeEnd(r); ++m) {
            if (U16_IS_SURROGATE(m)) return false;
            element.set.push_back(static_cast<char16_t>(m));
          }
        }
        elements.push_back(std::move(element));
        i = close + 1;
      } else if (IsSyntax(c)) {
        return false;
      } else {
        elements.push_back({c, {}});
        ++i;
      }
    }
    return true;
  };
  const auto literal = [](const std::vector<Element>& elements, std::u16string& out) {
    for (const Element& e : elements) {
      if (!e.set.empty()) return false;
      out += e.character;
    }
    return true;
  };

  while (!text.empty()) {
    const std::size_t end = std::min(text.find(u'\n'), text.size());
    std::u16string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty()) continue;
    if (!line.ends_with(u';')) return nullptr;
    line.remove_suffix(1);
    const std::size_t arrow = line.find(kArrow);
    if (arrow == std::u16string_view::npos) return nullptr;
    std::u16string_view left = line.substr(0, arrow);
    const std::u16string_view right = line.substr(arrow + kArrow.size());

    Rule rule;
    std::vector<Element> output;
    if (!read_elements(right, output) || !literal(output, rule.output)) return nullptr;
    const std::size_t open = left.find(u'{');
    const std::size_t close = left.find(u'}');
    // Braces come both or neither, and in order; without them the whole left side is the key and
    // both contexts stay empty.
    if ((open == std::u16string_view::npos) != (close == std::u16string_view::npos) ||
        (open != std::u16string_view::npos && close < open)) {
      return nullptr;
    }
    std::vector<Element> key;
    if (open == std::u16string_view::npos) {
      if (!read_elements(left, key)) return nullptr;
    } else if (!read_elements(left.substr(0, open), rule.ante) ||
               !read_elements(left.substr(open + 1, close - open - 1), key) ||
               !read_elements(left.substr(close + 1), rule.post)) {
      return nullptr;
    }
    // An empty key would leave Apply's position unmoved, and the buckets below index key[0].
    if (!literal(key, rule.key) || rule.key.empty()) return nullptr;
    rules->rules_.push_back(std::move(rule));
  }
  if (rules->rules_.empty()) return nullptr;

  // The rules by the first character of their key, each list in the rules' order.
  std::vector<std::uint32_t> count(0x10001, 0);
  // count[c + 1] counts the keys starting with c, so the prefix sums make first_[c] the start of
  // c's bucket. For example, keys starting a, b, a put a's bucket at 0 to 2 and b's at 2 to 3.
  for (const Rule& rule : rules->rules_) ++count[rule.key[0] + 1];
  rules->first_.assign(0x10001, 0);
  for (std::size_t c = 1; c <= 0x10000; ++c) rules->first_[c] = rules->first_[c - 1] + count[c];
  rules->rule_indices_.assign(rules->rules_.size(), 0);
  // Filling each bucket from its start in rule order keeps the rules' order within it; the three
  // rules above give rule_indices_ 0, 2, 1.
  std::vector<std::uint32_t> next(rules->first_.begin(), rules->first_.end() - 1);
  for (std::uint32_t r = 0; r < rules->rules_.size(); ++r) {
    rules->rule_indices_[next[rules->rules_[r].key[0]]++] = r;
  }
  return rules;
}

bool ScriptRules::Matches(const Rule& rule, std::u16string_view text, std::size_t at,
                          const std::u16string& written) const {
  const std::size_t key_end = at + rule.key.size();
  if (key_end > text.size() || text.compare(at, rule.key.size(), rule.key) != 0) return false;
  // Too few characters left for the post context, or too few written for the ante context, fails
  // the rule.
  if (key_end + rule.post.size() > text.size() || written.size() < rule.ante.size()) return false;
  for (std::size_t k = 0; k < rule.post.size(); ++k) {
    if (!rule.post[k].Matches(text[key_end + k])) return false;
  }
  // The ante context is matched against the end of written, so it sees earlier outputs rather than
  // the input they replaced.
  const std::size_t ante_start = written.size() - rule.ante.size();
  for (std::size_t k = 0; k < rule.ante.size(); ++k) {
    if (!rule.ante[k].Matches(written[ante_start + k])) return false;
  }
  return true;
}

std::u16string ScriptRules::Apply(std::u16string_view text) const {
  std::u16string written;
  written.reserve(text.size() + text.size() / 8);
  for (std::size_t at = 0; at < text.size();) {
    const char16_t c = text[at];
    bool replaced = false;
    // Only rules whose key starts with c are tried; first_ has 0x10001 entries, so c + 1 stays in
    // range for c = 0xFFFF.
    for (std::uint32_t k = first_[c]; k < first_[c + 1u]; ++k) {
      const Rule& rule = rules_[rule_indices_[k]];
      if (Matches(rule, text, at, written)) {
        written += rule.output;
        at += rule.key.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      written += c;
      ++at;
    }
  }
  return written;
}

}  // namespace quillet::codepage::internal
