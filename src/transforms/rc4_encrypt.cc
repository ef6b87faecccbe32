#include "transforms/rc4_encrypt.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "text/number_operations.h"
#include "text/text_operations.h"
#include "transforms/hex_digits.h"

namespace quillet {
namespace {

constexpr std::int32_t kStateSize = 256;

// The state holds S[0] to S[255] at positions 1 to 256.
std::int32_t S(const ByteArray& state, std::int32_t n) { return state.Element(n + 1); }

}  // namespace

ByteArray Rc4KeySchedule(const Text& key) {
  std::array<std::uint8_t, kStateSize> s;
  for (std::int32_t n = 0; n < kStateSize; ++n)
    s[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n);
  // The key block repeats the key byte by byte; an empty key reads as zeros.
  const std::string_view k = key.View();
  std::uint8_t j = 0;
  for (std::size_t n = 0; n < kStateSize; ++n) {
    const auto key_byte = k.empty() ? std::uint8_t{0} : static_cast<std::uint8_t>(k[n % k.size()]);
    j = static_cast<std::uint8_t>(j + s[n] + key_byte);
    std::swap(s[n], s[j]);
  }
  ByteArray state(kStateSize);
  for (std::int32_t n = 0; n < kStateSize; ++n)
    state.SetElement(n + 1, s[static_cast<std::size_t>(n)]);
  return state;
}

ByteString Rc4XorStream(ByteArray& state, const ByteString& data) {
  // The state in a plain array of words for the loop (word loads and stores run faster than
  // byte ones here), and back in the byte array after it.
  std::array<std::uint32_t, kStateSize> s;
  for (std::int32_t n = 0; n < kStateSize; ++n) s[static_cast<std::size_t>(n)] = S(state, n);
  const std::size_t length = static_cast<std::size_t>(data.Length());
  const unsigned char* in = data.Data();
  std::string out(length, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  // The counters are bytes, so that they wrap at 256 as their "% 256" does without a mask.
  std::uint8_t i = 0;
  std::uint8_t j = 0;
  // One step of the keystream at i + ahead, XORed into out[n + ahead]. The steps of a round of
  // four know where i is, so its loads need no sum of their own.
  const auto step = [&s, &i, &j, in, o](std::size_t n, std::uint8_t ahead) {
    const auto at = static_cast<std::uint8_t>(i + ahead + 1);
    const std::uint32_t si = s[at];
    j = static_cast<std::uint8_t>(j + si);
    const std::uint32_t sj = s[j];
    s[at] = sj;
    s[j] = si;
    o[n + ahead] =
        static_cast<unsigned char>(in[n + ahead] ^ s[static_cast<std::uint8_t>(si + sj)]);
  };
  std::size_t n = 0;
  for (; n + 4 <= length; n += 4, i = static_cast<std::uint8_t>(i + 4)) {
    step(n, 0);
    step(n, 1);
    step(n, 2);
    step(n, 3);
  }
  for (; n < length; ++n, ++i) step(n, 0);
  for (std::int32_t k = 0; k < kStateSize; ++k) {
    state.SetElement(k + 1, static_cast<std::int32_t>(s[static_cast<std::size_t>(k)]));
  }
  return ByteString(std::move(out));
}

Text ByteToHex(std::int32_t value) {
  Text hex;
  return AppendHexPair(hex, value);
}

Text Rc4Encrypt(const Text& text, const Text& key) {
  ByteArray state = Rc4KeySchedule(key);
  const ByteString cipher = Rc4XorStream(state, BytesFromText(text));
  // ByteToHex and "," for each byte: two digits and the comma from one table.
  static constexpr auto kTriples = [] {
    std::array<std::array<char, 3>, 256> triples{};
    for (std::size_t b = 0; b < 256; ++b)
      triples[b] = {codec::kUpperHexDigits[b >> 4], codec::kUpperHexDigits[b & 15], ','};
    return triples;
  }();
  std::string out(3 * static_cast<std::size_t>(cipher.Length()), ',');
  for (std::size_t n = 0; n < static_cast<std::size_t>(cipher.Length()); ++n) {
    std::memcpy(out.data() + 3 * n, kTriples[cipher[n]].data(), 3);
  }
  return Text(std::move(out));
}

}  // namespace quillet
