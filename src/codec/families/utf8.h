#pragma once

// UTF-8 as a family of stretches.h: the general steps of codec/utf8.h, with what nearly all of
// Chinese text is made of (characters of three bytes) read and written without them.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "codec/families/stretches.h"
#include "codec/families/vector_steps.h"
#include "codec/replacement.h"
#include "codec/utf16.h"
#include "codec/utf8.h"

namespace quillet::codec {

struct Utf8 {
  static constexpr bool kAsciiAsItIs = true;
  static constexpr bool kSurrogateFree = false;
  static constexpr std::string_view kReplacementSpelling = kReplacementUtf8;
  static constexpr std::size_t kUnitBytes = 1;

  // A whole sequence of three bytes for a character of the plane past U+07FF and not a
  // surrogate, at p: decoded without the general steps. 0 when it is anything else.
  static char32_t ThreeByteCharacter(const unsigned char* p, std::size_t left) {
    if (left < 3 || (p[0] & 0xF0) != 0xE0 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80) {
      return 0;
    }
    const char32_t c = (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
    return c >= 0x800 && !IsSurrogate(c) ? c : 0;
  }

  // Two whole sequences of three bytes at p, which has eight bytes to read, both for characters
  // past U+07FF and not surrogates: two characters of Chinese text in one step. False when the
  // bytes are anything else.
  static bool TwoThreeByteCharacters(const unsigned char* p, char16_t& first, char16_t& second) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    if ((w & 0xC0C0F0C0C0F0u) != 0x8080E08080E0u) return false;
    // Of the leads of this shape, only E0 leads overlong sequences and ED surrogates.
    const auto lead1 = static_cast<unsigned>(w & 0x0F);
    const auto lead2 = static_cast<unsigned>(w >> 24 & 0x0F);
    if (lead1 == 0 || lead1 == 0xD || lead2 == 0 || lead2 == 0xD) return false;
    first = static_cast<char16_t>(lead1 << 12 | (w >> 8 & 0x3F) << 6 | (w >> 16 & 0x3F));
    second = static_cast<char16_t>(lead2 << 12 | (w >> 32 & 0x3F) << 6 | (w >> 40 & 0x3F));
    return true;
  }

  template <typename Sink>
  bool Step(const unsigned char* p, std::size_t n, std::size_t& at, std::size_t stop,
            std::size_t& written, std::size_t capacity, Sink& put) const {
    char16_t first, second;
    if (at + 8 <= stop && TwoThreeByteCharacters(p + at, first, second)) {
      put(written, first);
      put(written + 1, second);
      at += 6;
      written += 2;
      return true;
    }
    if (const char32_t c = ThreeByteCharacter(p + at, n - at); c != 0) {
      put(written++, static_cast<char16_t>(c));
      at += 3;
      return true;
    }
    std::size_t next = at;
    const char32_t c = NextUtf8(std::string_view(reinterpret_cast<const char*>(p), n), next);
    if (!PutCodePoint(c, written, capacity, put)) return false;
    at = next;
    return true;
  }

  // No unit gives more than three bytes (a pair of them four), and Put stores four: a third as
  // many units as there is room for bytes, less one for a pair across the end of the stretch.
  // The stray bytes past a character are covered by the next ones; the last seven characters
  // go out byte by byte, so that nothing past the last character is touched, and Put has the
  // eight it may take at once.
  static constexpr std::size_t kMostBytes = 3;
  static constexpr std::size_t kExactTail = 7;
  static std::size_t Room(std::size_t left) { return left > 0 ? (left - 1) / kMostBytes : 0; }

  // The code point of units[k] on, pairs joined and an unpaired surrogate as U+FFFD; k moves
  // on.
  static char32_t NextScalar(std::u16string_view units, std::size_t& k) {
    const char32_t c = NextCodePoint(units, k);
    return IsSurrogate(c) ? kReplacementCharacter : c;
  }

  // Without a branch but for surrogates: all of a character's bytes are made, all four stored,
  // and written moves on by as many as it has, so that text that switches between ASCII and
  // Chinese costs no mispredicted branches.
  //
  // Eight characters of three bytes at once (Chinese text), written exactly, where the processor
  // can (vector_steps.h): the loop gives Put kExactTail units after the one at k, so the eight
  // are there.
  void Put(std::u16string_view units, std::size_t& k, char default_char, char* out,
           std::size_t& written) const {
    if (EightThreeByteCharacters(units.data() + k, out + written)) {
      written += 24;
      k += 8;
      return;
    }
    const std::uint32_t u = units[k];
    if ((u & 0xF800) == 0xD800) {
      PutExact(units, k, default_char, out, written);
      return;
    }
    const Utf8Word word = Utf8WordOf(static_cast<char16_t>(u));
    std::memcpy(out + written, &word.bytes, sizeof word.bytes);
    written += word.size;
    ++k;
  }
  void PutExact(std::u16string_view units, std::size_t& k, char /*default_char*/, char* out,
                std::size_t& written) const {
    const Utf8Sequence sequence = Utf8Of(NextScalar(units, k));
    std::memcpy(out + written, sequence.bytes, sequence.size);
    written += sequence.size;
  }
  bool PutIfFits(std::u16string_view units, std::size_t& k, char default_char, char* out,
                 std::size_t& written, std::size_t capacity) const {
    std::size_t next = k;
    if (written + Utf8Of(NextScalar(units, next)).size > capacity) return false;
    PutExact(units, k, default_char, out, written);
    return true;
  }

  std::size_t EncodedLength(std::u16string_view units) const;
  bool Has(char32_t c) const { return !IsSurrogate(c) && c <= 0x10FFFF; }
};

}  // namespace quillet::codec
