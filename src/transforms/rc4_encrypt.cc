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
  // Each step loads the next step's S[i] before its own swap's stores, so that the load is not
  // chained behind them; the swap changes that entry only when j lands on it, rarely enough for
  // a branch (a conditional move would put the test on the chain of j), and the load is then
  // made again. Eight keystream bytes go into one word, XORed into eight bytes at once.
  // quillet_peers, 16 MiB: 750 MB/s before, 870 after (OpenSSL's RC4(): 925).
  std::uint32_t i = 0;
  std::uint32_t j = 0;
  std::uint32_t si = s[1];
  std::uint64_t keystream = 0;
  const auto step = [&s, &i, &j, &si, &keystream](unsigned ahead) {
    const std::uint32_t at = (i + 1) & 255;
    const std::uint32_t next = (i + 2) & 255;
    std::uint32_t si_next = s[next];
    j = (j + si) & 255;
    const std::uint32_t sj = s[j];
    s[j] = si;
    s[at] = sj;
    if (j == next) [[unlikely]] {
      si_next = s[next];
    }
    keystream |= static_cast<std::uint64_t>(s[(si + sj) & 255]) << (8 * ahead);
    si = si_next;
    i = at;
  };
  std::size_t n = 0;
  for (; n + 8 <= length; n += 8) {
    keystream = 0;
    for (unsigned ahead = 0; ahead < 8; ++ahead) step(ahead);
    // The keystream's first byte is the word's lowest, as a little-endian load puts the first
    // byte of the text.
    if constexpr (std::endian::native == std::endian::little) {
      std::uint64_t word;
      std::memcpy(&word, in + n, 8);
      word ^= keystream;
      std::memcpy(o + n, &word, 8);
    } else {
      for (unsigned k = 0; k < 8; ++k) {
        o[n + k] = static_cast<unsigned char>(in[n + k] ^ (keystream >> (8 * k)));
      }
    }
  }
  for (; n < length; ++n) {
    keystream = 0;
    step(0);
    o[n] = static_cast<unsigned char>(in[n] ^ keystream);
  }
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
