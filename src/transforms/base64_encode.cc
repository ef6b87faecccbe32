#include "transforms/base64_encode.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace quillet {
namespace {

// The two characters of every 12-bit value, so that three bytes take two look-ups.
constexpr std::array<std::array<char, 2>, 4096> kCharacterPairs = [] {
  std::array<std::array<char, 2>, 4096> pairs{};
  for (std::size_t v = 0; v < 4096; ++v)
    pairs[v] = {kBase64Alphabet[v >> 6], kBase64Alphabet[v & 63]};
  return pairs;
}();

}  // namespace

Text Base64Encode(const ByteString& data) {
  const std::size_t n = static_cast<std::size_t>(data.Length());
  if (n < 1) return Text();
  const unsigned char* in = data.Data();
  std::string out((n + 2) / 3 * 4, '=');
  char* o = out.data();
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3, o += 4) {
    const std::uint32_t v = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
    std::memcpy(o, kCharacterPairs[v >> 12].data(), 2);
    std::memcpy(o + 2, kCharacterPairs[v & 0xFFF].data(), 2);
  }
  // The last one or two bytes, as if followed by zero bytes, which the "=" fill hides.
  if (i < n) {
    const std::uint32_t v =
        std::uint32_t{in[i]} << 16 | (i + 1 < n ? std::uint32_t{in[i + 1]} << 8 : 0);
    o[0] = kBase64Alphabet[v >> 18];
    o[1] = kBase64Alphabet[(v >> 12) & 63];
    if (i + 1 < n) o[2] = kBase64Alphabet[(v >> 6) & 63];
  }
  return Text(std::move(out));
}

}  // namespace quillet
