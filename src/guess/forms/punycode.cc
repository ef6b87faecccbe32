/*
 * Finds the labels in a text that begin with "xn--" and replaces each one that decodes as punycode
 * with its UTF-8. PunycodeDecode walks the text, takes each run of letters, digits and '-', and
 * passes the ACE labels to DecodeLabel. DecodeBootstring follows the RFC 3492 decoding, with Adapt
 * recomputing the bias after each inserted code point. FindPunycode offers the rewritten text as
 * one piece only when some label decoded.
 */
#include "guess/forms/punycode.h"

#include <cstdint>
#include <limits>

#include "codec/utf8.h"

namespace quillet {
namespace {

// The parameters RFC 3492 gives punycode.
constexpr std::uint32_t kBase = 36;
constexpr std::uint32_t kTMin = 1;
constexpr std::uint32_t kTMax = 26;
constexpr std::uint32_t kSkew = 38;
constexpr std::uint32_t kDamp = 700;
constexpr std::uint32_t kInitialBias = 72;
constexpr std::uint32_t kInitialN = 0x80;
// Each overflow check below compares against this.
constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();

bool IsLabelCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool StartsWithAce(std::string_view label) {
  // More than four characters are needed, since "xn--" alone has nothing to decode.
  return label.size() > 4 && (label[0] == 'x' || label[0] == 'X') &&
         (label[1] == 'n' || label[1] == 'N') && label[2] == '-' && label[3] == '-';
}

// A digit's value, or kBase for a character that is none.
std::uint32_t DigitValue(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<std::uint32_t>(c - 'a');
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint32_t>(c - 'A');
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0') + 26;
  // The caller rejects any value of kBase or more.
  return kBase;
}

// The next bias comes from the last delta. The first delta is damped by 700 and later ones are
// halved, then the result is scaled by the number of code points so far. For example, a first
// delta of 745 with one point gives 745 / 700 = 1, then 1 + 1 / 1 = 2. Since 2 is not above 455, k
// stays 0 and the bias is 36 * 2 / 40 = 1.
std::uint32_t Adapt(std::uint32_t delta, std::uint32_t points, bool first) {
  delta = first ? delta / kDamp : delta / 2;
  delta += delta / points;
  std::uint32_t k = 0;
  while (delta > ((kBase - kTMin) * kTMax) / 2) {
    delta /= kBase - kTMin;
    k += kBase;
  }
  return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

// The code points of a label's punycode (what follows "xn--"), or empty when it is not
// punycode of a label that holds a character past ASCII.
std::optional<std::u32string> DecodeBootstring(std::string_view input) {
  std::u32string out;
  // Everything before the last '-' is the ASCII part, copied as code points. With no '-', the
  // whole input is deltas.
  const std::size_t last_dash = input.rfind('-');
  std::size_t in = 0;
  if (last_dash != std::string_view::npos) {
    for (const char c : input.substr(0, last_dash)) out += static_cast<char32_t>(c);
    in = last_dash + 1;
  }
  // Nothing after the basic part means no character past ASCII, so "abc-" yields nothing.
  if (in >= input.size()) return std::nullopt;
  std::uint32_t n = kInitialN;
  std::uint32_t i = 0;
  std::uint32_t bias = kInitialBias;
  while (in < input.size()) {
    const std::uint32_t old_i = i;
    std::uint32_t w = 1;
    // Each delta is a variable-length integer. A digit below the threshold t ends it, and each
    // further digit multiplies the weight w by base - t.
    for (std::uint32_t k = kBase;; k += kBase) {
      if (in >= input.size()) return std::nullopt;
      const std::uint32_t digit = DigitValue(input[in++]);
      // This keeps i + digit * w within 32 bits.
      if (digit >= kBase || digit > (kMax - i) / w) return std::nullopt;
      i += digit * w;
      // t is bias-relative and clamped to the range 1 to 26.
      const std::uint32_t t = k <= bias ? kTMin : k >= bias + kTMax ? kTMax : k - bias;
      if (digit < t) break;
      if (w > kMax / (kBase - t)) return std::nullopt;
      w *= kBase - t;
    }
    const auto points = static_cast<std::uint32_t>(out.size() + 1);
    // old_i is zero only before the first insertion, since each insertion leaves i at least 1. So
    // only the first delta is damped by kDamp.
    bias = Adapt(i - old_i, points, old_i == 0);
    if (i / points > kMax - n) return std::nullopt;
    // The quotient of i by the number of positions advances the code point n. The remainder is
    // where n is inserted.
    n += i / points;
    i %= points;
    // Values past U+10FFFF or in the surrogate range are not characters.
    if (n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF)) return std::nullopt;
    out.insert(out.begin() + i, static_cast<char32_t>(n));
    ++i;
  }
  return out;
}

std::optional<std::string> DecodeLabel(std::string_view label) {
  // Skips the "xn--".
  const std::optional<std::u32string> code_points = DecodeBootstring(label.substr(4));
  if (!code_points) return std::nullopt;
  std::string out;
  for (const char32_t c : *code_points) codec::AppendUtf8(out, c);
  return out;
}

void FindPunycode(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  // Every ACE label holds "--", so texts without it are skipped at once.
  if (text.find("--") == std::string_view::npos) return;
  AddWholeIf(text, PunycodeDecode(text), pieces);
}

}  // namespace

std::optional<std::string> PunycodeDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool decoded = false;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsLabelCharacter(text[i]) || (i > 0 && IsLabelCharacter(text[i - 1]))) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsLabelCharacter(text[end])) ++end;
    const std::string_view label = text.substr(i, end - i);
    std::optional<std::string> unicode;
    // Labels without "xn--", and labels that fail to decode, are copied as they are.
    if (StartsWithAce(label)) unicode = DecodeLabel(label);
    if (unicode) {
      out += *unicode;
      decoded = true;
    } else {
      out += label;
    }
    i = end;
  }
  // A text in which no label decoded offers nothing.
  if (!decoded) return std::nullopt;
  return out;
}

constexpr Form kPunycodeForm = {"Punycode解码", std::nullopt, Yields::kText, FindPunycode};

}  // namespace quillet
