#pragma once

namespace quillet {

// A Chinese character: the CJK unified ideographs of the Basic Multilingual Plane (with their
// first extension) and the compatibility ideographs.
constexpr bool IsHanCharacter(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}

}  // namespace quillet
