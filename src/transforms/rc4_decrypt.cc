#include "transforms/rc4_decrypt.h"

#include <algorithm>
#include <string>

#include "text/text_operations.h"
#include "transforms/hex_digits.h"
#include "transforms/rc4_encrypt.h"

namespace quillet {

std::int32_t HexToInt(const Text& digits) {
  // Upper-cased as a whole: the second byte of a two-byte character keeps its case, and a
  // lower-case letter there is then no digit.
  const Text up = TextUppercase(digits);
  std::uint32_t value = 0;  // unsigned: a long run wraps instead of overflowing
  for (std::int32_t i = 0; i < TextLen(up); ++i) {
    value = value * 16 + static_cast<std::uint32_t>(HexDigitValue(up[static_cast<std::size_t>(i)]));
  }
  return static_cast<std::int32_t>(value);
}

Text Rc4Decrypt(Text& text, const Text& key) {
  const std::string_view raw = text.View();
  if (std::any_of(raw.begin(), raw.end(),
                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    text = TextSubstitute(text, ",");  // character by character: a comma can be a trail byte
  } else if (raw.find(',') != std::string_view::npos) {
    std::string digits(raw);
    std::erase(digits, ',');
    text = Text(std::move(digits));
  }
  // Each pair as HexToInt reads it: upper-cased as a whole (a lead byte keeps its trail's case),
  // each byte a digit or -2, and the byte the low 8 bits of the sum.
  const std::string_view bytes = text.View();
  const std::size_t n = bytes.size();
  std::string cipher((n + 1) / 2, '\0');
  for (std::size_t p = 0; p < n; p += 2) {
    const auto first = static_cast<unsigned char>(bytes[p]);
    std::int32_t value = HexDigitValue(AsciiUppercase(first));
    if (p + 1 < n) {
      const auto second = static_cast<unsigned char>(bytes[p + 1]);
      const bool lead = IsLeadByte(first);  // it takes the next byte along
      value = value * 16 + HexDigitValue(lead ? second : AsciiUppercase(second));
    }
    cipher[p / 2] = static_cast<char>(TextParseByte(value));
  }
  ByteArray state = Rc4KeySchedule(key);
  return TextFromBytes(Rc4XorStream(state, ByteString(std::move(cipher))));
}

}  // namespace quillet
