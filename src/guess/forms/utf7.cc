#include "guess/forms/utf7.h"

#include "codec/encoder.h"
#include "codec/utf16.h"

namespace quillet {
namespace {

int Base64Value(char c, char slash) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == slash) return 63;
  return -1;
}

// The run of Base64 at text[at] as units: empty when it makes no whole unit or leaves bits
// that are not zero.
std::optional<std::u16string> Units(std::string_view run, char slash) {
  std::u16string units;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : run) {
    bits = bits << 6 | static_cast<unsigned>(Base64Value(c, slash));
    count += 6;
    if (count >= 16) {
      count -= 16;
      units += static_cast<char16_t>(bits >> count & 0xFFFF);
    }
  }
  if (units.empty() || count >= 6 || (bits & ((1u << count) - 1)) != 0) return std::nullopt;
  return units;
}

std::optional<std::string> Decode(std::string_view text, char shift, char slash, bool must_end) {
  std::string out;
  out.reserve(text.size());
  bool decoded = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != shift) {
      out += text[i];
      continue;
    }
    // After a letter or digit, only a run that ends with its "-": "8J+YgA" is Base64.
    const bool after_word = i > 0 && Base64Value(text[i - 1], slash) >= 0;
    if (i + 1 < text.size() && text[i + 1] == '-') {  // the shift character itself
      out += shift;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && Base64Value(text[end], slash) >= 0) ++end;
    const bool ended = end < text.size() && text[end] == '-';
    // Without its "-", a run ends where the text or a word does.
    const bool closed =
        ended ||
        (!must_end && !after_word &&
         (end == text.size() || text[end] == ' ' || text[end] == '\n' || text[end] == '\r'));
    const std::optional<std::u16string> units =
        closed ? Units(text.substr(i + 1, end - i - 1), slash) : std::nullopt;
    if (!units) {
      out += text[i];
      continue;
    }
    out += codec::EncoderFor(codec::Charset::kUtf8)->Encode(*units);
    i = ended ? end : end - 1;
    decoded = true;
  }
  if (!decoded) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> Utf7Decode(std::string_view text) {
  return Decode(text, '+', '/', false);
}

std::optional<std::string> ImapUtf7Decode(std::string_view text) {
  return Decode(text, '&', ',', true);
}

namespace {

void FindUtf7(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  if (text.find('+') == std::string_view::npos) return;
  AddWholeIf(text, Utf7Decode(text), pieces);
}

void FindImapUtf7(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  if (text.find('&') == std::string_view::npos) return;
  AddWholeIf(text, ImapUtf7Decode(text), pieces);
}

}  // namespace

constexpr Form kUtf7Form = {"UTF7解码", std::nullopt, Yields::kText, FindUtf7};
constexpr Form kImapUtf7Form = {"IMAP-UTF7解码", std::nullopt, Yields::kText, FindImapUtf7};

}  // namespace quillet
