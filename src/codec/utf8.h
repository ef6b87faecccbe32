#pragma once

// UTF-8, the programs' own text: a character read, a character written, a text checked. Each
// maximal ill-formed part of a sequence reads as one U+FFFD, as Unicode recommends. Whole texts
// to UTF-16 and back are the UTF-8 decoder's and encoder's (decoder.h, encoder.h), built on
// these.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "codec/replacement.h"

namespace quillet::codec {

// The code point of the sequence at bytes[at], which must be inside; at moves past it, or past
// the maximal ill-formed part, which gives U+FFFD. Inline: the decoders' inner loops call it.
inline char32_t NextUtf8(std::string_view bytes, std::size_t& at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  const unsigned lead = p[at++];
  if (lead < 0x80) return lead;
  // The sequences Unicode calls well formed: the lead says how many bytes follow and the range
  // of the first of them.
  unsigned needed;
  char32_t c;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return kReplacementCharacter;
  }
  for (unsigned k = 0; k < needed; ++k) {
    if (at >= n || p[at] < low || p[at] > high) return kReplacementCharacter;
    c = c << 6 | (p[at++] & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return c;
}

// The bytes of c (at most U+10FFFF) as they stand, a surrogate too (three bytes), so that CESU-8
// can be built on it.
struct Utf8Sequence {
  unsigned char bytes[4];
  std::size_t size;
};
constexpr Utf8Sequence Utf8Of(char32_t c) {
  if (c < 0x80) return {{static_cast<unsigned char>(c)}, 1};
  if (c < 0x800) {
    return {
        {static_cast<unsigned char>(0xC0 | c >> 6), static_cast<unsigned char>(0x80 | (c & 0x3F))},
        2};
  }
  if (c < 0x10000) {
    return {{static_cast<unsigned char>(0xE0 | c >> 12),
             static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F)),
             static_cast<unsigned char>(0x80 | (c & 0x3F))},
            3};
  }
  return {{static_cast<unsigned char>(0xF0 | c >> 18),
           static_cast<unsigned char>(0x80 | (c >> 12 & 0x3F)),
           static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F)),
           static_cast<unsigned char>(0x80 | (c & 0x3F))},
          4};
}

// The UTF-8 bytes of a unit that is no surrogate, in memory order in the low bytes of a word,
// and how many they are: made without a branch, so that text that switches between ASCII and
// Chinese costs no mispredicted ones.
struct Utf8Word {
  std::uint32_t bytes;
  std::size_t size;
};
constexpr Utf8Word Utf8WordOf(char16_t unit) {
  const std::uint32_t u = unit;
  const std::uint32_t two = (0xC0 | u >> 6) | (0x80 | (u & 0x3F)) << 8;
  const std::uint32_t three =
      (0xE0 | u >> 12) | (0x80 | (u >> 6 & 0x3F)) << 8 | (0x80 | (u & 0x3F)) << 16;
  const std::size_t size = 1 + (u >= 0x80) + (u >= 0x800);
  std::uint32_t bytes = size == 1 ? u : size == 2 ? two : three;
  if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap32(bytes);
  return {bytes, size};
}

// Appends Utf8Of(c); past U+10FFFF, U+FFFD.
void AppendUtf8(std::string& out, char32_t c);
// Each unit on its own, surrogates included: CESU-8.
std::string Cesu8FromUtf16(std::u16string_view units);

bool IsValidUtf8(std::string_view bytes);
// The bytes with every ill-formed part replaced by U+FFFD; as they are when valid.
std::string ValidUtf8(std::string_view bytes);

}  // namespace quillet::codec
