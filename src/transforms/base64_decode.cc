#include "transforms/base64_decode.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "text/pump_events.h"
#include "text/text_operations.h"
#include "transforms/base64_encode.h"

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

// The cleaning: no ASCII space, no full-width space, no CR LF pair; and, as stripping spaces
// does, no lone lead byte at the end. A text of ASCII without spaces or CR, as Base64 is, has
// nothing to clean and is left as it is, without a copy.
void Clean(Text& text) {
  const std::string_view bytes = text.View();
  const bool plain = std::none_of(bytes.begin(), bytes.end(), [](char c) {
    return c == ' ' || c == '\r' || static_cast<unsigned char>(c) >= 0x80;
  });
  if (plain) return;
  text = TextStripSpaces(text);
  if (text.View().find("\r\n") != std::string_view::npos) text = TextSubstitute(text, "\r\n");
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
  std::string result(3 * groups, '\0');
  auto* out = reinterpret_cast<unsigned char*>(result.data());
  for (std::size_t g = 0; g < groups; ++g, out += 3) {
    const std::size_t at = 4 * g;
    // A whole group of the alphabet, the common case, at once.
    if (at + 4 <= length) {
      const std::int32_t a = kAlphabetValues[in[at]], b = kAlphabetValues[in[at + 1]];
      const std::int32_t c = kAlphabetValues[in[at + 2]], d = kAlphabetValues[in[at + 3]];
      if ((a | b | c | d) >= 0) {
        const std::uint32_t v = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
        out[0] = static_cast<unsigned char>(v >> 16);
        out[1] = static_cast<unsigned char>(v >> 8);
        out[2] = static_cast<unsigned char>(v);
        slot = {a, b, c, d};
        stop = 5;
        PumpEvents();
        continue;
      }
    }
    stop = 5;
    for (std::int32_t k = 0; k < 4; ++k) {
      const unsigned char code =
          at + static_cast<std::size_t>(k) < length ? in[at + static_cast<std::size_t>(k)] : 0;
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
  // Only the last group's stop counts; with no group at all nothing is left.
  if (stop < 5) {
    const std::size_t cut = static_cast<std::size_t>(5 - stop);
    result.erase(result.size() > cut ? result.size() - cut : 0);
  }
  return ByteString(std::move(result));
}

}  // namespace quillet
