/*
 * Reads a compiled message catalog held in memory and answers lookups from it. Reader learns the
 * byte order from the magic number, and FromBytes then walks the two string tables: the count sits
 * at offset 8, the tables' offsets at 12 and 16, and each entry is 8 bytes (length, then start).
 * Every pair goes into translations_, except the entry with an empty original: that is the header,
 * which ReadPluralForms searches for the plural rule. PluralParser evaluates that rule for a
 * count, and FindPlural uses the result to pick one of the zero-separated forms of a translation.
 */
#include "platform/message_catalog.h"

#include <cstdint>
#include <vector>

namespace quillet {
namespace {

// A catalog written little-endian starts with the bytes DE 12 04 95, which read as this word with
// no swap.
constexpr std::uint32_t kMagic = 0x950412DE;

// The catalog's numbers, in the byte order its magic number was written in.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  // Little-endian is tried first. swapped_ is set before the second check, so every later At reads
  // in the order that matched. Input shorter than 4 bytes, or a magic number that matches in
  // neither order, fails.
  bool Begin() {
    const std::optional<std::uint32_t> magic = Word(0, false);
    if (!magic) return false;
    if (*magic == kMagic) return true;
    swapped_ = true;
    return Word(0, true) == kMagic;
  }
  std::optional<std::uint32_t> At(std::size_t offset) const { return Word(offset, swapped_); }
  // The string that the table entry at offset describes (its length, then where it is).
  std::optional<std::string_view> StringAt(std::size_t offset) const {
    const std::optional<std::uint32_t> length = At(offset);
    const std::optional<std::uint32_t> start = At(offset + 4);
    // The check is written as a subtraction so that start + length cannot overflow. *start is
    // tested first so the subtraction cannot wrap. A string may end exactly at the end of the
    // bytes. The length excludes the zero byte that follows each string in the file, so the view
    // excludes it too.
    if (!length || !start || *start > bytes_.size() || bytes_.size() - *start < *length) {
      return std::nullopt;
    }
    return bytes_.substr(*start, *length);
  }

 private:
  std::optional<std::uint32_t> Word(std::size_t offset, bool swapped) const {
    // This uses the same overflow-free form: an offset of exactly size - 4 is the last word that
    // can be read.
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
    std::uint32_t word = 0;
    for (int k = 0; k < 4; ++k) {
      // Byte k of the word comes from position k, or from 3 - k when swapped. Either way the bytes
      // that carry the magic number yield 0x950412DE.
      const auto byte = static_cast<unsigned char>(bytes_[offset + (swapped ? 3 - k : k)]);
      word |= static_cast<std::uint32_t>(byte) << (8 * k);
    }
    return word;
  }

  std::string_view bytes_;
  bool swapped_ = false;
};

// "nplurals=3; plural=(n==1 ? 0 : ...);" from the header's Plural-Forms line.
void ReadPluralForms(std::string_view header, std::string& rule, unsigned long& forms) {
  // The first "Plural-Forms:" anywhere in the header is used. A header without one leaves rule and
  // forms as they were.
  const std::size_t line = header.find("Plural-Forms:");
  if (line == std::string_view::npos) return;
  std::string_view value = header.substr(line);
  // The search is kept to that one line, or to the rest of the header when no newline follows.
  value = value.substr(0, value.find('\n'));
  const std::size_t count = value.find("nplurals=");
  // "plural=" is searched for only after "nplurals=", so the rule must follow the count on the
  // line.
  const std::size_t plural = value.find("plural=", count == std::string_view::npos ? 0 : count + 9);
  if (count == std::string_view::npos || plural == std::string_view::npos) return;
  unsigned long n = 0;
  // Only the digits that come straight after "nplurals=" are read: "nplurals=3; ..." gives 3. A
  // space before the number gives 0, and the line is then rejected.
  for (std::size_t k = count + 9; k < value.size() && value[k] >= '0' && value[k] <= '9'; ++k) {
    n = n * 10 + static_cast<unsigned long>(value[k] - '0');
  }
  std::string_view expression = value.substr(plural + 7);
  // The expression runs to the first ';', or to the end of the line.
  expression = expression.substr(0, expression.find(';'));
  // The rule is kept only when the count is nonzero and the rule evaluates for n = 1. Otherwise
  // the defaults ("n != 1", two forms) stay.
  if (n == 0 || !PluralForm(expression, 1)) return;
  rule = std::string(expression);
  forms = n;
}

// gettext's plural expressions: C's conditional, logical, comparison and arithmetic operators
// on unsigned numbers and n, by recursive descent from the lowest precedence.
class PluralParser {
 public:
  PluralParser(std::string_view text, unsigned long n) : text_(text), n_(n) {}

  // The whole text must be consumed: "n 1" fails here after "n" has parsed.
  std::optional<unsigned long> Whole() {
    const std::optional<unsigned long> value = Conditional();
    Skip();
    if (!value || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void Skip() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n')) {
      ++at_;
    }
  }
  // The token must match literally at the position after any whitespace. Nothing checks what
  // follows it, so callers must try longer tokens first.
  bool Take(std::string_view token) {
    Skip();
    // Longer operators are tried first ("<=" before "<"), and "!" only begins an operand.
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }

  // Both branches are parsed as Conditional, so "a ? b : c ? d : e" groups as a ? b : (c ? d : e).
  // Both branches are evaluated, and a failure in either one fails the rule.
  std::optional<unsigned long> Conditional() {
    const std::optional<unsigned long> condition = Or();
    // With no '?', the value is the Or expression itself, or its failure.
    if (!condition || !Take("?")) return condition;
    const std::optional<unsigned long> yes = Conditional();
    if (!yes || !Take(":")) return std::nullopt;
    const std::optional<unsigned long> no = Conditional();
    if (!no) return std::nullopt;
    return *condition != 0 ? yes : no;
  }
  std::optional<unsigned long> Or() {
    std::optional<unsigned long> left = And();
    // Both sides are always evaluated, with no short circuit. The result is 0 or 1.
    while (left && Take("||")) {
      const std::optional<unsigned long> right = And();
      if (!right) return std::nullopt;
      left = (*left != 0 || *right != 0) ? 1 : 0;
    }
    return left;
  }
  std::optional<unsigned long> And() {
    std::optional<unsigned long> left = Equality();
    while (left && Take("&&")) {
      const std::optional<unsigned long> right = Equality();
      if (!right) return std::nullopt;
      left = (*left != 0 && *right != 0) ? 1 : 0;
    }
    return left;
  }
  std::optional<unsigned long> Equality() {
    std::optional<unsigned long> left = Relation();
    for (;;) {
      if (!left) return left;
      // equal records which operator was read, and the comparison is matched against it. For 3 !=
      // 4, equal is false and (3 == 4) == false, so the result is 1.
      const bool equal = Take("==");
      if (!equal && !Take("!=")) return left;
      const std::optional<unsigned long> right = Relation();
      if (!right) return std::nullopt;
      left = ((*left == *right) == equal) ? 1 : 0;
    }
  }
  std::optional<unsigned long> Relation() {
    std::optional<unsigned long> left = Sum();
    for (;;) {
      if (!left) return left;
      int op;
      // "<=" and ">=" are tried before "<" and ">". Otherwise Take would accept the "<" and leave
      // "=" behind, so Whole would fail.
      if (Take("<=")) {
        op = 0;
      } else if (Take(">=")) {
        op = 1;
      } else if (Take("<")) {
        op = 2;
      } else if (Take(">")) {
        op = 3;
      } else {
        return left;
      }
      const std::optional<unsigned long> right = Sum();
      if (!right) return std::nullopt;
      const bool holds = op == 0   ? *left <= *right
                         : op == 1 ? *left >= *right
                         : op == 2 ? *left < *right
                                   : *left > *right;
      left = holds ? 1 : 0;
    }
  }
  std::optional<unsigned long> Sum() {
    std::optional<unsigned long> left = Product();
    for (;;) {
      if (!left) return left;
      // The arithmetic is unsigned long, so it wraps: "n-2" with n = 1 gives the largest unsigned
      // long.
      const bool plus = Take("+");
      if (!plus && !Take("-")) return left;
      const std::optional<unsigned long> right = Product();
      if (!right) return std::nullopt;
      left = plus ? *left + *right : *left - *right;
    }
  }
  std::optional<unsigned long> Product() {
    std::optional<unsigned long> left = Unary();
    for (;;) {
      if (!left) return left;
      char op;
      if (Take("*")) {
        op = '*';
      } else if (Take("/")) {
        op = '/';
      } else if (Take("%")) {
        op = '%';
      } else {
        return left;
      }
      const std::optional<unsigned long> right = Unary();
      // A zero right operand of '/' or '%' fails the rule instead of dividing. '*' needs no such
      // check.
      if (!right || (op != '*' && *right == 0)) return std::nullopt;
      left = op == '*' ? *left * *right : op == '/' ? *left / *right : *left % *right;
    }
  }
  std::optional<unsigned long> Unary() {
    // "!" recurses, so "!!n" gives 1 for any nonzero n.
    if (Take("!")) {
      const std::optional<unsigned long> value = Unary();
      if (!value) return std::nullopt;
      return *value == 0 ? 1 : 0;
    }
    if (Take("(")) {
      const std::optional<unsigned long> value = Conditional();
      if (!value || !Take(")")) return std::nullopt;
      return value;
    }
    // An operand is n or a run of decimal digits. Anything else, including the end of text, fails.
    Skip();
    if (at_ < text_.size() && text_[at_] == 'n') {
      ++at_;
      return n_;
    }
    if (at_ >= text_.size() || text_[at_] < '0' || text_[at_] > '9') return std::nullopt;
    unsigned long value = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      value = value * 10 + static_cast<unsigned long>(text_[at_++] - '0');
    }
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  unsigned long n_;
};

}  // namespace

// Each call parses the rule afresh for its n; nothing is cached.
std::optional<unsigned long> PluralForm(std::string_view rule, unsigned long n) {
  return PluralParser(rule, n).Whole();
}

// Nothing is returned when the magic number or any of the three header words cannot be read.
std::optional<MessageCatalog> MessageCatalog::FromBytes(std::string_view bytes) {
  Reader reader(bytes);
  if (!reader.Begin()) return std::nullopt;
  const std::optional<std::uint32_t> count = reader.At(8);
  const std::optional<std::uint32_t> originals = reader.At(12);
  const std::optional<std::uint32_t> translations = reader.At(16);
  if (!count || !originals || !translations) return std::nullopt;
  MessageCatalog catalog;
  // The entry offsets are computed in size_t, so 8 * k does not wrap in 32 bits.
  for (std::uint32_t k = 0; k < *count; ++k) {
    const std::optional<std::string_view> original =
        reader.StringAt(*originals + std::size_t{8} * k);
    const std::optional<std::string_view> translation =
        reader.StringAt(*translations + std::size_t{8} * k);
    // One unreadable entry rejects the whole catalog rather than loading part of it.
    if (!original || !translation) return std::nullopt;
    // The header is not stored, so Find("") returns null.
    if (original->empty()) {
      ReadPluralForms(*translation, catalog.plural_rule_, catalog.plural_forms_);
    } else {
      // With duplicate originals, emplace keeps the first translation.
      catalog.translations_.emplace(*original, *translation);
    }
  }
  return catalog;
}

const char* MessageCatalog::Find(std::string_view message) const {
  // The map takes std::string keys, so each lookup builds one from message.
  const auto found = translations_.find(std::string(message));
  return found == translations_.end() ? nullptr : found->second.c_str();
}

const char* MessageCatalog::FindPlural(std::string_view one, std::string_view many,
                                       unsigned long count) const {
  // Plural entries are keyed as the file stores them: singular, a zero byte, then the plural.
  std::string key(one);
  key += '\0';
  key += many;
  const auto found = translations_.find(key);
  if (found == translations_.end()) return nullptr;
  // A rule that fails gives the English choice. A form at or past plural_forms_ falls back to form
  // 0. With "n%10==1 && n%100!=11 ? 0 : 1", 21 gives 0 and 11 gives 1.
  unsigned long form = PluralForm(plural_rule_, count).value_or(count == 1 ? 0 : 1);
  if (form >= plural_forms_) form = 0;
  // The forms one after the other, each ended by a zero byte.
  const char* text = found->second.c_str();
  const char* end = text + found->second.size();
  // Each step moves past one zero-ended form. For "a\0b\0c" (size 5) and form 2, text moves to 'b'
  // at 2 and then to 'c' at 4. When the translation holds fewer forms than asked for, text reaches
  // end and the first form is returned.
  for (; form > 0 && text < end; --form) text += std::char_traits<char>::length(text) + 1;
  return text < end ? text : found->second.c_str();
}

}  // namespace quillet
