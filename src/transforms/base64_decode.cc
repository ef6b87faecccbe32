#include "transforms/base64_decode.h"

#include <array>
#include <bit>
#include <cstring>
#include <string>

#include "text/pump_events.h"
#include "text/text_operations.h"
#include "transforms/base64_encode.h"
#include "transforms/base64_vector.h"

namespace quillet {
namespace {

constexpr std::int32_t kNotInAlphabet = -1;

// What searching the alphabet for a byte gives, less one: the value 0 to 63, or -1 when the
// byte is not there. The zero byte, read past the end of the text, is TextFromCode(0), the empty
// text, which the search finds at position 1: it reads as "A".
constexpr std::array<std::int32_t, 256> kAlphabetValues = [] {
  std::array<std::int32_t, 256> values{};
  values.fill(kNotInAlphabet);
  for (std::int32_t v = 0; v < 64; ++v) values[static_cast<unsigned char>(kBase64Alphabet[v])] = v;
  values[0] = 0;
  return values;
}();

// The same values shifted to their place in a group of four, a byte outside the alphabet
// marked by a bit no value reaches: a whole group decodes with four look-ups and one test.
constexpr std::uint32_t kOutside = 1u << 31;
constexpr std::array<std::array<std::uint32_t, 256>, 4> kShiftedValues = [] {
  std::array<std::array<std::uint32_t, 256>, 4> tables{};
  for (std::size_t k = 0; k < 4; ++k) {
    for (std::size_t c = 0; c < 256; ++c) {
      // Inside a text no byte is zero: only the reading past the end, done apart, gives "A".
      const std::int32_t v = c == 0 ? kNotInAlphabet : kAlphabetValues[c];
      tables[k][c] = v < 0 ? kOutside : static_cast<std::uint32_t>(v) << (18 - 6 * k);
    }
  }
  return tables;
}();

// The cleaning: no ASCII space, no full-width space, no CR LF pair; and, as stripping spaces
// does, no lone lead byte at the end. A text of ASCII without spaces or CR, as Base64 is, has
// nothing to clean and is left as it is, without a copy.
void Clean(Text& text) {
  const std::string_view bytes = text.View();
  // Without an early exit, so that the compiler can test many bytes at once.
  unsigned char found = 0;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    found |= static_cast<unsigned char>((b == ' ') | (b == '\r') | (b >> 7));
  }
  if (found == 0) return;
  text = TextStripSpaces(text);
  if (text.View().find("\r\n") != std::string_view::npos) text = TextSubstitute(text, "\r\n");
}

std::uint32_t GroupValue(const unsigned char* in) {
  return kShiftedValues[0][in[0]] | kShiftedValues[1][in[1]] | kShiftedValues[2][in[2]] |
         kShiftedValues[3][in[3]];
}

// Whole groups of the alphabet, two at a time, up to the first pair that holds anything else;
// returns how many were decoded. Six bytes out take one eight-byte store: out needs two bytes
// to spare.
std::size_t DecodeWholePairs(const unsigned char* in, std::size_t groups, unsigned char* out) {
  std::size_t g = 0;
  for (; g + 2 <= groups; g += 2, in += 8, out += 6) {
    const std::uint64_t first = GroupValue(in);
    const std::uint64_t second = GroupValue(in + 4);
    if (((first | second) & kOutside) != 0) break;
    std::uint64_t bytes_in_order = (first << 40) | (second << 16);
    if constexpr (std::endian::native == std::endian::little) {
      bytes_in_order = __builtin_bswap64(bytes_in_order);
    }
    std::memcpy(out, &bytes_in_order, 8);
  }
  return g;
}

}  // namespace

ByteString Base64Decode(Text& text) {
  Clean(text);
  const std::string_view bytes = text.View();
  const std::size_t length = bytes.size();
  const std::size_t groups = (length + 3) / 4;
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());

  // The slots keep what earlier groups left in them: a group that stops early overwrites only
  // the slots it reaches.
  std::array<std::int32_t, 4> slot{};
  std::int32_t stop = 0;
  // Bytes to spare for the wide stores: two for DecodeWholePairs, more for the vector steps.
  constexpr std::size_t kSpare = base64::kDecodeSpare;
  std::string result(3 * groups + kSpare, '\0');
  auto* out = reinterpret_cast<unsigned char*>(result.data());
  bool previous_whole = false;  // the group before was a whole one, its slots not yet written
  const std::size_t whole_groups = length / 4;
  std::size_t g = 0;
  if (!PumpEventsHookInstalled()) {  // the calls of PumpEvents left out would do nothing
    g = base64::VectorStepsHere().decode(in, whole_groups, out);
    g += DecodeWholePairs(in + 4 * g, whole_groups - g, out + 3 * g);
    out += 3 * g;
    previous_whole = g > 0;
  }
  for (; g < groups; ++g, out += 3) {
    const std::size_t at = 4 * g;
    // A whole group of the alphabet, the common case, at once.
    if (g < whole_groups) {
      const std::uint32_t v = GroupValue(in + at);
      if ((v & kOutside) == 0) {
        std::uint32_t bytes_in_order = v << 8;  // the three bytes first, in memory order
        if constexpr (std::endian::native == std::endian::little) {
          bytes_in_order = __builtin_bswap32(bytes_in_order);
        }
        std::memcpy(out, &bytes_in_order, 4);
        previous_whole = true;
        PumpEvents();
        continue;
      }
    }
    if (previous_whole) {  // the slots as that group left them
      for (std::size_t k = 0; k < 4; ++k) slot[k] = kAlphabetValues[in[at - 4 + k]];
    }
    previous_whole = false;
    stop = 5;
    for (std::int32_t k = 0; k < 4; ++k) {
      const std::size_t position = at + static_cast<std::size_t>(k);
      const unsigned char code = position < length ? in[position] : 0;
      const std::int32_t value = kAlphabetValues[code];
      if (value == kNotInAlphabet) {
        slot[static_cast<std::size_t>(k)] = code;  // the raw byte stays in its slot
        stop = k + 1;
        break;
      }
      slot[static_cast<std::size_t>(k)] = value;
    }
    out[0] = static_cast<unsigned char>(slot[0] * 4 | slot[1] / 16);
    out[1] = static_cast<unsigned char>(slot[1] * 16 | slot[2] / 4);
    out[2] = static_cast<unsigned char>(slot[2] * 64 | slot[3]);
    PumpEvents();
  }
  if (previous_whole) stop = 5;
  result.resize(result.size() - kSpare);
  // Only the last group's stop counts; with no group at all nothing is left.
  if (stop < 5) {
    const std::size_t cut = static_cast<std::size_t>(5 - stop);
    result.erase(result.size() > cut ? result.size() - cut : 0);
  }
  return ByteString(std::move(result));
}

}  // namespace quillet
