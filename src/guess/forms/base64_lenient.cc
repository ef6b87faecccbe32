/*
 * Decodes Base64 leniently and finds runs of it inside text. A 256-entry table gives each byte its
 * 6-bit value, or marks it as not Base64 or as a line break. Both the standard and the URL-safe
 * characters for 62 and 63 are accepted. Base64DecodeLenient and FindBase64Runs use the table
 * through ValueOf. IsStandardBase64 uses it too, but rejects the URL-safe pair, so it recognises
 * only the form the report's decoder reads.
 */
#include "guess/forms/base64_lenient.h"

#include <array>

#include "guess/forms/tuning.h"
#include "transforms/base64_encode.h"

namespace quillet {
namespace {

constexpr int kNotBase64 = -1;
constexpr int kLineBreak = -2;

// Every byte starts as kNotBase64, so "=" and spaces are never alphabet characters. "+" and "/"
// from kBase64Alphabet, and "-" and "_", share 62 and 63, so the two alphabets may be mixed in one
// text.
constexpr std::array<int, 256> kValues = [] {
  std::array<int, 256> values{};
  values.fill(kNotBase64);
  for (int v = 0; v < 64; ++v) values[static_cast<unsigned char>(kBase64Alphabet[v])] = v;
  values['-'] = 62;  // the URL-safe alphabet's two
  values['_'] = 63;
  values['\r'] = values['\n'] = kLineBreak;
  return values;
}();

int ValueOf(char c) { return kValues[static_cast<unsigned char>(c)]; }

}  // namespace

std::optional<std::string> Base64DecodeLenient(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3 + 3);
  std::uint32_t bits = 0;
  int count = 0;  // characters of the alphabet so far
  int fill = 0;   // "=" seen; nothing but more fill and spaces may follow
  for (const char c : text) {
    const int value = ValueOf(c);
    if (value == kLineBreak) continue;
    if (c == '=') {
      ++fill;
      continue;
    }
    // Any alphabet character after fill ends the decoding with nothing.
    if (value == kNotBase64 || fill > 0) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    // Every fourth character completes 24 bits, which are written as three bytes; bits is then
    // cleared.
    if (++count % 4 == 0) {
      bytes += static_cast<char>(bits >> 16);
      bytes += static_cast<char>(bits >> 8);
      bytes += static_cast<char>(bits);
      bits = 0;
    }
  }
  const int rest = count % 4;
  // A lone last character carries no whole byte: the text was cut there, and is read up to it.
  if (count + fill < 4 || (rest == 1 && fill > 0) || fill > 2 || (fill > 0 && rest + fill != 4)) {
    return std::nullopt;
  }
  // Two leftover characters hold 12 bits, whose top 8 are one byte. Three hold 18 bits, whose top
  // 16 are two bytes.
  if (rest == 2) bytes += static_cast<char>(bits >> 4);
  if (rest == 3) {
    bytes += static_cast<char>(bits >> 10);
    bytes += static_cast<char>(bits >> 2);
  }
  return bytes;
}

bool IsStandardBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return false;
  std::size_t end = text.size();
  // Up to two "=" at the end are skipped. A "=" anywhere else fails below, because its table value
  // is negative.
  if (text[end - 1] == '=') --end;
  if (text[end - 1] == '=') --end;
  for (std::size_t i = 0; i < end; ++i) {
    const char c = text[i];
    // Line breaks also fail here, because kLineBreak is negative.
    if (ValueOf(c) < 0 || c == '-' || c == '_') return false;
  }
  return true;
}

void FindBase64Runs(std::string_view text, const EnglishWords& english,
                    std::vector<Piece>& pieces) {
  // A run is made of alphabet characters only; line breaks and "=" end it.
  const auto in_run = [](char c) { return ValueOf(c) >= 0 && c != '\r' && c != '\n'; };
  for (std::size_t i = 0; i < text.size();) {
    if (!in_run(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    bool digit = false, lower = false, upper = false, hex = true;
    while (end < text.size() && in_run(text[end])) {
      const char c = text[end++];
      digit |= c >= '0' && c <= '9';
      lower |= c >= 'a' && c <= 'z';
      upper |= c >= 'A' && c <= 'Z';
      hex &= (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    while (end < text.size() && text[end] == '=' && (end - i) % 4 != 0) ++end;  // its fill
    const std::string_view run = text.substr(i, end - i);
    // Hexadecimal digits alone are an id or a hash, not Base64.
    if (run.size() >= tuning::kBase64PieceShortest && (digit || (lower && upper)) && !hex &&
        !english.Contains(run)) {
      if (std::optional<std::string> bytes = Base64DecodeLenient(run)) {
        pieces.push_back({i, end, std::move(*bytes)});
      }
    }
    // Scanning resumes after the run and its fill, so runs never overlap.
    i = end;
  }
}

}  // namespace quillet
