#pragma once

namespace quillet {

// A Chinese character: the CJK unified ideographs and their extensions, and the compatibility
// ideographs.
constexpr bool IsHanCharacter(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FA1F) ||
         (c >= 0x30000 && c <= 0x3134F);
}

}  // namespace quillet
