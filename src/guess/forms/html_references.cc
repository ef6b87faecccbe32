/*
 * Decodes HTML numeric and named character references in UTF-16 text, in one pass and one level
 * deep. At each '&', HtmlReferencesDecode asks NumericReference or NamedReference for a value and
 * a length. A length of 0 leaves the '&' as plain text. A high surrogate followed at once by a low
 * one is joined into one code point before AppendUtf16 writes it.
 */
#include "guess/forms/html_references.h"

#include "codec/hex_digits.h"
#include "codec/lead_byte.h"
#include "codec/utf16.h"
#include "guess/forms/html_entities.h"
#include "guess/forms/unicode_escapes.h"

namespace quillet {
namespace {

// The name grows until it passes this length, so a longer run of letters yields a name that no
// entry matches.
constexpr std::size_t kLongestName = 8;  // "thetasym"
// This is one past U+10FFFF, the last code point.
constexpr long kTooLarge = 0x110000;

bool IsAsciiAlnum(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// A numeric reference at text[at] ("&#..."): its value and length, or a length of 0.
struct Reference {
  long value = 0;
  std::size_t length = 0;
};

Reference NumericReference(std::u16string_view text, std::size_t at) {
  // Skips "&#".
  std::size_t i = at + 2;
  const bool hex = i < text.size() && (text[i] == u'x' || text[i] == u'X');
  if (hex) ++i;
  const std::size_t digits_start = i;
  long value = 0;
  for (; i < text.size() && text[i] < 0x80; ++i) {
    const int digit = hex ? codec::HexDigit(static_cast<char>(text[i]))
                          : (text[i] >= u'0' && text[i] <= u'9' ? text[i] - u'0' : -1);
    if (digit < 0) break;
    value = value * (hex ? 16 : 10) + digit;
    // Stopping as soon as the value reaches 0x110000 keeps a long run of digits from overflowing.
    if (value >= kTooLarge) return {};
  }
  // "&#;" and "&#0" are no references.
  if (i == digits_start || value == 0) return {};
  // The ';' is optional and counts in the length when present: "&#20013;" gives the value 20013
  // and a length of 8.
  if (i < text.size() && text[i] == u';') ++i;
  return {value, i - at};
}

Reference NamedReference(std::u16string_view text, std::size_t at) {
  std::size_t i = at + 1;
  std::string name;
  while (i < text.size() && IsAsciiAlnum(text[i]) && name.size() <= kLongestName) {
    name += static_cast<char>(text[i++]);
  }
  if (name.empty()) return {};
  const bool semicolon = i < text.size() && text[i] == u';';
  // Only the four most common may go without ";", as browsers still read them.
  if (!semicolon && name != "amp" && name != "lt" && name != "gt" && name != "quot") return {};
  const std::optional<char32_t> value = HtmlEntityValue(name);
  if (!value) return {};
  // The length counts the '&', the name and any ';', so "&amp;" has a length of 5.
  return {static_cast<long>(*value), i - at + (semicolon ? 1 : 0)};
}

}  // namespace

std::optional<std::u16string> HtmlReferencesDecode(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  bool decoded = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      out += text[i];
      continue;
    }
    Reference reference = i + 1 < text.size() && text[i + 1] == u'#' ? NumericReference(text, i)
                                                                     : NamedReference(text, i);
    // When there is no reference here, the '&' is kept and the loop goes on with the next unit.
    if (reference.length == 0) {
      out += text[i];
      continue;
    }
    // The halves of a surrogate pair, as UTF-16 units written one by one.
    if (reference.value >= 0xD800 && reference.value <= 0xDBFF &&
        i + reference.length + 1 < text.size() && text[i + reference.length] == u'&' &&
        text[i + reference.length + 1] == u'#') {
      const Reference low = NumericReference(text, i + reference.length);
      // If the next reference is not a low surrogate, the high half is written on its own.
      if (low.value >= 0xDC00 && low.value <= 0xDFFF) {
        // For example, &#55357;&#56832; is 0xD83D and 0xDE00: 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        reference.value = 0x10000 + ((reference.value - 0xD800) << 10) + (low.value - 0xDC00);
        reference.length += low.length;
      }
    }
    codec::AppendUtf16(out, static_cast<char32_t>(reference.value));
    // This subtracts one because the loop's ++i then steps past the last unit of the reference.
    i += reference.length - 1;
    decoded = true;
  }
  // A text with no decoded reference offers nothing.
  if (!decoded) return std::nullopt;
  return out;
}

namespace {

void FindHtmlReferences(std::string_view text, const GuessContext&, const GuessLimits&,
                        Pieces& pieces) {
  if (text.find('&') == std::string_view::npos) return;
  AddWholeUnits(text, HtmlReferencesDecode, pieces);
}

}  // namespace

constexpr Form kHtmlReferencesForm = {"HTML实体解码", std::nullopt, Yields::kText,
                                      FindHtmlReferences};

}  // namespace quillet
