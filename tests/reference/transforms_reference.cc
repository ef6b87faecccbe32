#include "reference/transforms_reference.h"

#include <array>
#include <string>

#include "text/byte_operations.h"
#include "text/number_operations.h"
#include "text/pump_events.h"
#include "text/text_operations.h"
#include "transforms/base64_encode.h"
#include "transforms/hex_digits.h"
#include "transforms/rc4_decrypt.h"
#include "transforms/rc4_encrypt.h"

namespace quillet::reference {

Text Base64Encode(const ByteString& data) {
  const std::int32_t n = BytesLen(data);
  if (n < 1) return Text();
  const auto r = static_cast<std::int32_t>(IntModulo(n, 3));
  const ByteString working = r > 0 ? BytesJoin(data, BytesBlank(3 - r)) : data;
  const std::int32_t m = BytesLen(working);

  std::string out;
  out.reserve(static_cast<std::size_t>(m) / 3 * 4);
  for (std::int32_t g = 0; g < m; g += 3) {
    const std::int32_t b0 = working[static_cast<std::size_t>(g)];
    const std::int32_t b1 = working[static_cast<std::size_t>(g) + 1];
    const std::int32_t b2 = working[static_cast<std::size_t>(g) + 2];
    out += kBase64Alphabet[BitShiftRight(b0, 2)];
    out += kBase64Alphabet[BitShiftLeft(BitAnd(b0, 3), 4) + BitShiftRight(b1, 4)];
    out += kBase64Alphabet[BitShiftLeft(BitAnd(b1, 15), 2) + BitShiftRight(b2, 6)];
    out += kBase64Alphabet[BitAnd(b2, 63)];
  }
  // The fill hides the zero bytes added above.
  if (r >= 1) out.back() = '=';
  if (r == 1) out[out.size() - 2] = '=';
  return Text(std::move(out));
}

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

}  // namespace

ByteString Base64Decode(Text& text) {
  text = TextStripSpaces(text);
  text = TextSubstitute(text, "\r\n");
  const std::int32_t length = TextLen(text);
  const auto groups = static_cast<std::int32_t>(IntDivide(length, 4) + (IntModulo(length, 4) != 0));

  // The slots keep what earlier groups left in them: a group that stops early overwrites only
  // the slots it reaches.
  std::array<std::int32_t, 4> slot{};
  std::int32_t stop = 0;
  ByteString result;
  result.Reserve(3 * static_cast<std::size_t>(groups));
  for (std::int32_t g = 1; g <= groups; ++g) {
    stop = 5;
    for (std::int32_t k = 1; k <= 4; ++k) {
      const std::int32_t code = BitAnd(TextCodeAt(text, (g - 1) * 4 + k), 0xFF);
      const std::int32_t value = kAlphabetValues[static_cast<std::size_t>(code)];
      if (value == kNotInAlphabet) {
        slot[k - 1] = code;  // the raw byte stays in its slot
        stop = k;
        break;
      }
      slot[k - 1] = value;
    }
    result.AppendByte(static_cast<unsigned char>(BitOr(slot[0] * 4, slot[1] / 16)));
    result.AppendByte(static_cast<unsigned char>(BitOr(slot[1] * 16, slot[2] / 4)));
    result.AppendByte(static_cast<unsigned char>(BitOr(slot[2] * 64, slot[3])));
    PumpEvents();
  }
  // Only the last group's stop counts.
  if (stop < 5) result = BytesPrefix(result, BytesLen(result) - (5 - stop));
  return result;
}

namespace {

constexpr std::int32_t kStateSize = 256;

// The state holds S[0] to S[255] at positions 1 to 256.
std::int32_t S(const ByteArray& state, std::int32_t n) { return state.Element(n + 1); }

void Swap(ByteArray& state, std::int32_t a, std::int32_t b) {
  const std::int32_t held = S(state, a);
  state.SetElement(a + 1, S(state, b));
  state.SetElement(b + 1, held);
}

}  // namespace

ByteString Rc4XorStream(ByteArray& state, const ByteString& data) {
  ByteString out;
  out.Reserve(static_cast<std::size_t>(data.Length()));
  std::int32_t i = 0;
  std::int32_t j = 0;
  for (std::int32_t n = 0; n < data.Length(); ++n) {
    i = (i + 1) % kStateSize;
    j = (j + S(state, i)) % kStateSize;
    Swap(state, i, j);
    const std::int32_t keystream = S(state, (S(state, i) + S(state, j)) % kStateSize);
    out.AppendByte(
        static_cast<unsigned char>(BitXor(data[static_cast<std::size_t>(n)], keystream)));
  }
  return out;
}

Text ByteToHex(std::int32_t value) {
  Text hex;
  return AppendHexPair(hex, value);
}

Text Rc4Encrypt(const Text& text, const Text& key) {
  ByteArray state = quillet::Rc4KeySchedule(key);
  const ByteString cipher = reference::Rc4XorStream(state, BytesFromText(text));
  Text out;
  out.Reserve(3 * static_cast<std::size_t>(cipher.Length()));
  for (std::int32_t n = 0; n < cipher.Length(); ++n) {
    AppendHexPair(out, cipher[static_cast<std::size_t>(n)]).AppendByte(',');  // ByteToHex + ","
  }
  return out;
}

Text Rc4Decrypt(Text& text, const Text& key) {
  text = TextSubstitute(text, ",");
  const std::int32_t n = TextLen(text);
  ByteString cipher;
  cipher.Reserve(static_cast<std::size_t>(n / 2 + 1));
  for (std::int32_t p = 1; p <= n; p += 2) {
    cipher.AppendByte(TextParseByte(quillet::HexToInt(TextSlice(text, p, 2))));
  }
  ByteArray state = quillet::Rc4KeySchedule(key);  // the key schedule was never changed
  return TextFromBytes(reference::Rc4XorStream(state, cipher));
}

}  // namespace quillet::reference
