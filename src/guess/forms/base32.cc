/*
 * Decodes RFC 4648 Base32 and offers a whole text written in it as one piece. Base32Decode checks
 * the shape first: everything after the first "=" must be fill, the length of the last group must
 * be valid, and any fill must complete a group of eight. Only then does it decode five bits per
 * character into bytes. FindBase32 trims the text, skips texts that are too short, and adds the
 * trimmed span as one piece.
 */
#include "guess/forms/base32.h"

#include "guess/forms/tuning.h"

#include <algorithm>

namespace quillet {
namespace {

// The case is chosen once for the whole text. In a text that mixes cases, the letters of the other
// case get -1, and the decode fails.
int ValueOf(char c, bool lower) {
  if (!lower && c >= 'A' && c <= 'Z') return c - 'A';
  if (lower && c >= 'a' && c <= 'z') return c - 'a';
  if (c >= '2' && c <= '7') return c - '2' + 26;
  return -1;
}

}  // namespace

std::optional<std::string> Base32Decode(std::string_view text) {
  const std::size_t fill_start = std::min(text.find('='), text.size());
  const std::string_view data = text.substr(0, fill_start);
  const std::string_view fill = text.substr(fill_start);
  if (data.size() < 2 || fill.find_first_not_of('=') != std::string_view::npos) return std::nullopt;
  // Characters left in the last group of eight: only these counts make whole bytes.
  const std::size_t tail = data.size() % 8;
  // Tails of 2, 4, 5 and 7 characters carry 1, 2, 3 and 4 whole bytes. For example, 2 characters
  // are 10 bits: one byte plus 2 spare bits.
  if (tail == 1 || tail == 3 || tail == 6) return std::nullopt;
  // When fill is present, it must bring the last group up to exactly eight characters.
  if (!fill.empty() && (data.size() + fill.size()) % 8 != 0) return std::nullopt;
  const bool lower =
      std::any_of(data.begin(), data.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  std::string bytes;
  std::uint64_t bits = 0;
  int count = 0;
  for (const char c : data) {
    const int value = ValueOf(c, lower);
    if (value < 0) return std::nullopt;
    // Only the low count+5 bits matter; older bits are masked off by the 0xFF below.
    bits = bits << 5 | static_cast<unsigned>(value);
    count += 5;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>(bits >> count & 0xFF);
    }
  }
  // For "ME": M=12 and E=4 give 01100 00100, so the byte is 0x61, and the 2 spare bits are 00,
  // which passes. Nonzero spare bits mean the text is not a clean encoding.
  if ((bits & ((1u << count) - 1)) != 0) return std::nullopt;  // bits past the last byte
  return bytes;
}

namespace {

void FindBase32(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  std::size_t start;
  const std::string_view trimmed = Trimmed(text, start);
  // Trimmed text shorter than tuning::kBase32Shortest is never tried.
  if (trimmed.size() < tuning::kBase32Shortest) return;
  if (std::optional<std::string> bytes = Base32Decode(trimmed)) {
    pieces.push_back({start, start + trimmed.size(), std::move(*bytes)});
  }
}

}  // namespace

// This entry has no report row, so the step's name is its own name alone.
constexpr Form kBase32Form = {"BASE32解码", std::nullopt, Yields::kBytes, FindBase32};

}  // namespace quillet
