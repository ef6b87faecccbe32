/*
 * Reverses URL percent-encoding leniently, and tells whether a text's escapes are all in upper
 * case.
 */
#include "guess/percent_decoding.h"

#include "codec/hex_digits.h"
#include "codec/lead_byte.h"

namespace quillet {

std::optional<std::string> PercentDecodeLenient(std::string_view text, bool plus_is_space) {
  std::string bytes;
  bytes.reserve(text.size());
  bool decoded = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Two characters must follow the "%", so "%4" at the end stays as it is.
    if (c == '%' && i + 2 < text.size() && codec::HexDigit(text[i + 1]) >= 0 &&
        codec::HexDigit(text[i + 2]) >= 0) {
      bytes += static_cast<char>(codec::HexDigit(text[i + 1]) * 16 + codec::HexDigit(text[i + 2]));
      i += 2;
      decoded = true;
    } else if (c == '+' && plus_is_space) {
      bytes += ' ';
      decoded = true;
    } else {
      bytes += c;
    }
  }
  // The result is empty when no escape or plus was decoded, so a plain text is never offered as a
  // decoding of itself.
  if (!decoded) return std::nullopt;
  return bytes;
}

bool HasOnlyUpperCaseEscapes(std::string_view text) {
  bool any = false;
  // Each step skips past the two digits just checked. "%41%42" passes, while "%4a" and a trailing
  // "%" fail.
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 3)) {
    if (at + 2 >= text.size() || codec::UpperHexDigit(text[at + 1]) < 0 ||
        codec::UpperHexDigit(text[at + 2]) < 0) {
      return false;
    }
    any = true;
  }
  return any;
}

}  // namespace quillet
