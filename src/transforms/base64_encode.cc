#include "transforms/base64_encode.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "transforms/base64_vector.h"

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
  // The bulk in vector registers where the processor has them, the rest as below.
  std::size_t i = base64::VectorStepsHere().encode(in, n, o);
  o += i / 3 * 4;
  // Six bytes a step, read as one word (eight bytes there to read), written as one word.
  for (; i + 8 <= n; i += 6, o += 8) {
    std::uint64_t word;
    std::memcpy(&word, in + i, sizeof word);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    const std::uint64_t v = word >> 16;  // the six bytes, first byte highest
    std::memcpy(o, kCharacterPairs[v >> 36 & 0xFFF].data(), 2);
    std::memcpy(o + 2, kCharacterPairs[v >> 24 & 0xFFF].data(), 2);
    std::memcpy(o + 4, kCharacterPairs[v >> 12 & 0xFFF].data(), 2);
    std::memcpy(o + 6, kCharacterPairs[v & 0xFFF].data(), 2);
  }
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
  return Text::WithoutZeroBytes(std::move(out));  // the alphabet and "=" only
}

}  // namespace quillet
