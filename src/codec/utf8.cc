/*
 * Writes code points as UTF-8, clamping anything past U+10FFFF to U+FFFD. CESU-8 is built by
 * encoding each unit on its own. Validity is checked with NextUtf8, and ValidUtf8 rebuilds
 * ill-formed text character by character.
 */
#include "codec/utf8.h"

namespace quillet::codec {

void AppendUtf8(std::string& out, char32_t c) {
  const Utf8Sequence sequence = Utf8Of(c > 0x10FFFF ? kReplacementCharacter : c);
  out.append(reinterpret_cast<const char*>(sequence.bytes), sequence.size);
}

std::string Cesu8FromUtf16(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(3 * units.size());
  for (const char16_t unit : units) AppendUtf8(bytes, unit);
  return bytes;
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t start = at;
    // NextUtf8 returns U+FFFD both for an ill-formed part and for the well-formed bytes EF BF BD,
    // so the bytes it consumed tell the two apart.
    if (NextUtf8(bytes, at) == kReplacementCharacter &&
        bytes.substr(start, at - start) != kReplacementUtf8) {
      return false;
    }
  }
  return true;
}

std::string ValidUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string valid;
  valid.reserve(bytes.size() + bytes.size() / 2);
  for (std::size_t at = 0; at < bytes.size();) AppendUtf8(valid, NextUtf8(bytes, at));
  return valid;
}

}  // namespace quillet::codec
