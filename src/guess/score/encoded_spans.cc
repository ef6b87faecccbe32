#include "guess/score/encoded_spans.h"

#include "codec/hex_digits.h"
#include "guess/bytes/notation.h"
#include "guess/score/tuning.h"

namespace quillet {
namespace {

using tuning::kBase64Run;
using tuning::kHexRun;

bool IsHex(char c) { return codec::HexDigit(c) >= 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBase64(char c) {
  return IsLetter(c) || IsDigit(c) || c == '+' || c == '/' || c == '=' || c == '-' || c == '_';
}

// at may equal the text's size, which gives 0.
std::size_t HexCount(std::string_view text, std::size_t at) {
  std::size_t n = 0;
  while (at + n < text.size() && IsHex(text[at + n])) ++n;
  return n;
}

// The length of an escape at text[at], or 0.
std::size_t EscapeLength(std::string_view text, std::size_t at) {
  // text[at] must exist; next may be empty, and then every starts_with test fails.
  const char c = text[at];
  const std::string_view next = text.substr(at + 1);
  if (c == '%') {
    if (next.starts_with('u') || next.starts_with('U')) {
      // For example "%u00E9" is six bytes; "%u" with fewer hex digits is no escape, since 'u' is
      // not a hex digit.
      if (HexCount(text, at + 2) >= 4) return 6;
    }
    if (HexCount(text, at + 1) >= 2) return 3;
  } else if (c == '&') {
    if (next.starts_with('#')) {
      // n counts "&#", then one "x" or "-"; digits are read as hex even in decimal form, and the
      // ";" is optional.
      std::size_t n = 2;
      if (next.starts_with("#x") || next.starts_with("#X")) ++n;
      if (next.starts_with("#-")) ++n;
      std::size_t digits = 0;
      while (at + n < text.size() && IsHex(text[at + n])) ++n, ++digits;
      if (digits == 0) return 0;
      if (at + n < text.size() && text[at + n] == ';') ++n;
      return n;
    }
    std::size_t n = 1;
    while (at + n < text.size() && IsLetter(text[at + n]) && n < 10) ++n;
    if (n >= 3 && at + n < text.size() && text[at + n] == ';') return n + 1;
  } else if (c == '\\') {
    if (next.starts_with("u{")) {
      const std::size_t close = text.find('}', at + 3);
      if (close != std::string_view::npos && close - at <= 10) return close - at + 1;
    }
    if ((next.starts_with('u') || next.starts_with('U')) && HexCount(text, at + 2) >= 4) return 6;
    if ((next.starts_with('x') || next.starts_with('X')) && HexCount(text, at + 2) >= 2) return 4;
    // The first octal digit is at most 3, so the value fits in a byte (\377 is 255).
    if (next.size() >= 3 && next[0] >= '0' && next[0] <= '3' && next[1] >= '0' && next[1] <= '7' &&
        next[2] >= '0' && next[2] <= '7') {
      return 4;
    }
  } else if (c == '=') {
    if (next.starts_with('?')) {
      // A MIME word is marked through its closing "?=", which must start within 200 bytes of the
      // "=".
      const std::size_t end = text.find("?=", at + 2);
      if (end != std::string_view::npos && end - at < 200) return end - at + 2;
    }
    // Only digits that UpperHexDigit accepts count here, unlike the IsHex test the other escapes
    // use.
    if (next.size() >= 2 && codec::UpperHexDigit(next[0]) >= 0 &&
        codec::UpperHexDigit(next[1]) >= 0)
      return 3;
    if (next.starts_with("\r\n")) return 3;  // a soft line break
    if (next.starts_with('\n')) return 2;
  }
  return 0;
}

}  // namespace

std::vector<bool> EncodedBytes(std::string_view text, const EnglishWords& english) {
  std::vector<bool> marks(text.size(), false);
  // A bytes literal as Python prints one: b'...'.
  if (text.size() >= 3 && text[0] == 'b' && (text[1] == '\'' || text[1] == '"') &&
      text.back() == text[1]) {
    // Only the "b", the opening quote and the closing quote are marked here; the loop may mark
    // what lies between.
    marks[0] = marks[1] = marks.back() = true;
  }
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {  // a byte of a character past ASCII, which is never an escape
      ++i;
      continue;
    }
    if (const std::size_t escape = EscapeLength(text, i)) {
      for (std::size_t k = i; k < i + escape && k < text.size(); ++k) marks[k] = true;
      i += escape;
      continue;
    }
    if (!IsBase64(text[i]) && text[i] != ',') {
      ++i;
      continue;
    }
    // A run of the Base64 alphabet (with commas, for RC4 lists): how it is made up decides.
    std::size_t end = i;
    bool letter = false, digit = false, lower = false, upper = false, comma = false, hex = true;
    // After its first byte, a run stops before any escape, so in "abc%41" the "%41" is left to
    // EscapeLength on the next pass.
    while (end < text.size() && (IsBase64(text[end]) || text[end] == ',') &&
           (end == i || EscapeLength(text, end) == 0)) {
      const char c = text[end++];
      letter |= IsLetter(c);
      digit |= IsDigit(c);
      lower |= c >= 'a' && c <= 'z';
      upper |= c >= 'A' && c <= 'Z';
      comma |= c == ',';
      // hex stays true only while every byte is a hex digit or a comma.
      hex &= IsHex(c) || c == ',';
    }
    const std::size_t length = end - i;
    const std::string_view run = text.substr(i, length);
    bool encoded = false;
    if (comma) {
      encoded = hex && length >= 6 && run.find(",,") == std::string_view::npos;  // "BF,7A,"
    } else if (hex && digit && length >= kHexRun) {
      encoded = true;
    } else if (length >= kBase64Run && letter && (digit || (lower && upper)) &&
               !english.Contains(run)) {
      encoded = true;
    }
    if (encoded) {
      for (std::size_t k = i; k < end; ++k) marks[k] = true;
    }
    // i jumps past the whole run, whether or not it was marked, so no run is judged again from its
    // middle.
    i = end;
  }
  // Bytes written out as numbers: a list of them is data, not prose.
  if (ReadHexDump(text)) return std::vector<bool>(text.size(), true);
  for (const NotatedBytes& run : FindNotatedBytes(text)) {
    // Lists shorter than tuning::kNotationRun stay unmarked.
    if (run.bytes.size() < tuning::kNotationRun) continue;
    for (std::size_t k = run.begin; k < run.end; ++k) marks[k] = true;
  }
  return marks;
}

std::vector<bool> UrlBytes(std::string_view text) {
  std::vector<bool> marks(text.size(), false);
  const auto ends_address = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '\'' || c == '<' ||
           c == '>';
  };
  for (std::size_t at = 0; at < text.size();) {
    std::size_t start = std::string_view::npos;
    const std::size_t scheme = text.find("://", at);
    const std::size_t www = text.find("www.", at);
    if (scheme != std::string_view::npos && (www == std::string_view::npos || scheme < www)) {
      start = scheme;
      while (start > at && IsLetter(text[start - 1])) --start;
      if (start == scheme) {  // no scheme before "://"
        at = scheme + 3;
        continue;
      }
    } else if (www != std::string_view::npos && (www == 0 || !IsLetter(text[www - 1]))) {
      start = www;
    } else if (www != std::string_view::npos) {
      at = www + 4;
      continue;
    } else {
      break;
    }
    std::size_t end = start;
    while (end < text.size() && !ends_address(text[end])) {
      // Non-ASCII bytes inside an address are passed over but left unmarked.
      if (static_cast<unsigned char>(text[end]) < 0x80) marks[end] = true;
      ++end;
    }
    // The search resumes at the ending byte, so nothing inside a marked address is found again.
    at = end;
  }
  return marks;
}

}  // namespace quillet
