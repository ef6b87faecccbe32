#include "guess/forms/punycode.h"

#include <cstdint>
#include <vector>

#include "codec/utf16.h"
#include "codec/utf8.h"

namespace quillet {
namespace {

// RFC 3492's parameters for IDNA.
constexpr std::uint32_t kBase = 36;
constexpr std::uint32_t kTMin = 1;
constexpr std::uint32_t kTMax = 26;
constexpr std::uint32_t kSkew = 38;
constexpr std::uint32_t kDamp = 700;
constexpr std::uint32_t kInitialBias = 72;
constexpr std::uint32_t kInitialN = 0x80;
constexpr std::uint32_t kMaxInt = UINT32_MAX;
// A label of a domain name is 63 bytes at most; longer runs are no label, and the insertions
// below stay cheap.
constexpr std::size_t kMaxLabelBytes = 63;

bool IsLabelCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool StartsWithAce(std::string_view label) {
  return label.size() > 4 && (label[0] == 'x' || label[0] == 'X') &&
         (label[1] == 'n' || label[1] == 'N') && label[2] == '-' && label[3] == '-';
}

// A digit's value, or kBase for a character that is none.
std::uint32_t DigitValue(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<std::uint32_t>(c - 'a');
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint32_t>(c - 'A');
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0') + 26;
  return kBase;
}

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

// The code points of a label's punycode (what follows "xn--"), or nothing for what does not
// decode: a bad digit, a number cut short, an overflow, a surrogate or a code point past
// Unicode. n only grows from 0x80, so no code point it gives is basic.
std::optional<std::vector<char32_t>> Decode(std::string_view encoded) {
  std::vector<char32_t> output;
  const std::size_t delimiter = encoded.rfind('-');
  std::size_t in = 0;
  if (delimiter != std::string_view::npos && delimiter > 0) {
    for (std::size_t k = 0; k < delimiter; ++k) output.push_back(encoded[k]);
    in = delimiter + 1;
  }
  std::uint32_t n = kInitialN;
  std::uint32_t i = 0;
  std::uint32_t bias = kInitialBias;
  while (in < encoded.size()) {
    const std::uint32_t old_i = i;
    std::uint32_t w = 1;
    for (std::uint32_t k = kBase;; k += kBase) {
      if (in >= encoded.size()) return std::nullopt;
      const std::uint32_t digit = DigitValue(encoded[in++]);
      if (digit >= kBase || digit > (kMaxInt - i) / w) return std::nullopt;
      i += digit * w;
      const std::uint32_t t = k <= bias ? kTMin : k >= bias + kTMax ? kTMax : k - bias;
      if (digit < t) break;
      if (w > kMaxInt / (kBase - t)) return std::nullopt;
      w *= kBase - t;
    }
    const auto points = static_cast<std::uint32_t>(output.size() + 1);
    bias = Adapt(i - old_i, points, old_i == 0);
    if (i / points > kMaxInt - n) return std::nullopt;
    n += i / points;
    i %= points;
    if (n > 0x10FFFF || codec::IsSurrogate(n)) return std::nullopt;
    output.insert(output.begin() + i, n);
    ++i;
  }
  return output;
}

// The label in UTF-8, when it is the punycode of one with a character beyond ASCII.
std::optional<std::string> DecodeLabel(std::string_view label) {
  if (label.size() > kMaxLabelBytes) return std::nullopt;
  const std::optional<std::vector<char32_t>> points = Decode(label.substr(4));
  if (!points) return std::nullopt;
  std::string out;
  bool beyond_ascii = false;
  for (const char32_t c : *points) {
    beyond_ascii |= c >= 0x80;
    codec::AppendUtf8(out, c);
  }
  if (!beyond_ascii) return std::nullopt;
  return out;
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
    if (StartsWithAce(label)) unicode = DecodeLabel(label);
    if (unicode) {
      out += *unicode;
      decoded = true;
    } else {
      out += label;
    }
    i = end;
  }
  if (!decoded) return std::nullopt;
  return out;
}

}  // namespace quillet
