/*
 * Decodes quoted-printable text in one pass, copying ordinary bytes and acting on each "="
 * according to what follows it.
 */
#include "guess/quoted_printable.h"

#include "codec/hex_digits.h"
#include "codec/lead_byte.h"

namespace quillet {

std::optional<std::string> QuotedPrintableDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  bool decoded = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '=') {
      bytes += text[i];
    } else if (i + 2 < text.size() && codec::HexDigit(text[i + 1]) >= 0 &&
               codec::HexDigit(text[i + 2]) >= 0) {
      bytes += static_cast<char>(codec::HexDigit(text[i + 1]) * 16 + codec::HexDigit(text[i + 2]));
      i += 2;
      decoded = true;
    } else if (text.substr(i + 1, 2) == "\r\n") {
      i += 2;
      decoded = true;
    } else if (text.substr(i + 1, 1) == "\n") {
      i += 1;
      decoded = true;
    } else {
      // A "=" that starts neither an escape nor a soft break stays as a literal byte. "a=b" stays
      // "a=b" and counts as nothing decoded.
      bytes += '=';
    }
  }
  if (!decoded) return std::nullopt;
  return bytes;
}

}  // namespace quillet
