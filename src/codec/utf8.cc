#include "codec/utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "codec/ascii.h"
#include "codec/utf16.h"

namespace quillet::codec {
namespace {

inline std::size_t Utf8Length(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

inline void Put(char* out, std::size_t& at, char32_t c) {
  const Utf8Sequence sequence = Utf8Of(c);
  std::memcpy(out + at, sequence.bytes, sequence.size);
  at += sequence.size;
}

// The code point of units[k] on, pairs joined and an unpaired surrogate as U+FFFD; k moves on.
inline char32_t NextScalar(std::u16string_view units, std::size_t& k) {
  const char32_t c = NextCodePoint(units, k);
  return IsSurrogate(c) ? kReplacementCharacter : c;
}

// A whole sequence of three bytes for a character of the plane past U+07FF and not a
// surrogate, at p: what nearly all of Chinese text is made of, decoded without the general
// steps. 0 when it is anything else.
inline char32_t ThreeByteCharacter(const unsigned char* p, std::size_t left) {
  if (left < 3 || (p[0] & 0xF0) != 0xE0 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80) {
    return 0;
  }
  const char32_t c = (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
  return c >= 0x800 && !IsSurrogate(c) ? c : 0;
}

// Two whole sequences of three bytes at p, which has eight bytes to read, both for characters
// past U+07FF and not surrogates: two characters of Chinese text in one step. False when the
// bytes are anything else.
inline bool TwoThreeByteCharacters(const unsigned char* p, char16_t& first, char16_t& second) {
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
Converted DecodeWith(std::string_view bytes, std::size_t capacity, Sink put) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t at = 0;
  std::size_t written = 0;
  while (at < n && written < capacity) {
    // No byte gives more than one unit (but the four of a character past the plane give two):
    // a stretch of as many bytes as there is room for units needs no test of the room.
    const std::size_t stop = at + std::min(n - at, capacity - written);
    while (at < stop) {
      if (at + 8 <= stop) {
        if (IsAsciiWord(p + at)) {
          for (std::size_t k = 0; k < 8; ++k) put(written + k, p[at + k]);
          at += 8;
          written += 8;
          continue;
        }
        char16_t first, second;
        if (TwoThreeByteCharacters(p + at, first, second)) {
          put(written, first);
          put(written + 1, second);
          at += 6;
          written += 2;
          continue;
        }
      }
      if (const char32_t c = ThreeByteCharacter(p + at, n - at); c != 0) {
        put(written++, static_cast<char16_t>(c));
        at += 3;
        continue;
      }
      std::size_t next = at;
      const char32_t c = NextUtf8(bytes, next);
      if (c < 0x10000) {
        put(written++, static_cast<char16_t>(c));
      } else {
        if (written + 2 > capacity) return {written, at};
        put(written++, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        put(written++, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
      }
      at = next;
    }
  }
  return {written, at};
}

}  // namespace

std::size_t Utf16LengthOfUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t count = 0;
  for (std::size_t at = 0; at < n;) {
    if (at + 8 <= n) {
      char16_t first, second;
      if (IsAsciiWord(p + at)) {
        at += 8;
        count += 8;
        continue;
      }
      if (TwoThreeByteCharacters(p + at, first, second)) {
        at += 6;
        count += 2;
        continue;
      }
    }
    if (ThreeByteCharacter(p + at, n - at) != 0) {
      at += 3;
      ++count;
    } else {
      count += NextUtf8(bytes, at) > 0xFFFF ? 2 : 1;
    }
  }
  return count;
}

Converted DecodeUtf8Into(std::string_view bytes, unsigned char* wide, std::size_t capacity) {
  return DecodeWith(bytes, capacity, ByteSink{wide});
}

std::u16string Utf16FromUtf8(std::string_view bytes) {
  std::u16string units(bytes.size(), u'\0');  // no byte gives more than one unit
  units.resize(DecodeWith(bytes, units.size(), UnitSink{units.data()}).written);
  return units;
}

std::size_t Utf8LengthOfUtf16(std::u16string_view units) {
  // Each unit's own length, three for a surrogate too; a pair of them is one character of four
  // bytes, six counted. Without a branch per unit, so that the compiler can count many at once.
  std::size_t length = 0;
  std::size_t surrogates = 0;
  for (const char16_t u : units) {
    length += 1 + (u >= 0x80) + (u >= 0x800);
    surrogates += u >= 0xD800 && u <= 0xDFFF;
  }
  if (surrogates == 0) return length;
  for (std::size_t k = 0; k + 1 < units.size(); ++k) {
    if (IsLeadSurrogate(units[k]) && IsTrailSurrogate(units[k + 1])) {
      length -= 2;
      ++k;
    }
  }
  return length;
}

namespace {

// The character at units[k] into out[written], both moved on; out has room for four bytes
// there. Without a branch but for surrogates: all of a character's bytes are made, all four
// stored, and written moves on by as many as it has, so that text that switches between
// ASCII and Chinese costs no mispredicted branches.
inline void PutCharacterAt(std::u16string_view units, std::size_t& k, char* out,
                           std::size_t& written) {
  const std::uint32_t u = units[k];
  if ((u & 0xF800) == 0xD800) {
    Put(out, written, NextScalar(units, k));
    return;
  }
  const std::uint32_t two = (0xC0 | u >> 6) | (0x80 | (u & 0x3F)) << 8;
  const std::uint32_t three =
      (0xE0 | u >> 12) | (0x80 | (u >> 6 & 0x3F)) << 8 | (0x80 | (u & 0x3F)) << 16;
  const std::size_t length = 1 + (u >= 0x80) + (u >= 0x800);
  std::uint32_t word = length == 1 ? u : length == 2 ? two : three;
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
  std::memcpy(out + written, &word, sizeof word);
  written += length;
  ++k;
}

}  // namespace

Converted EncodeUtf8Into(std::u16string_view units, char* out, std::size_t capacity) {
  std::size_t written = 0;
  std::size_t k = 0;
  while (k < units.size()) {
    // No unit gives more than three bytes (a pair of them four), and each is stored as four: a
    // stretch of a third as many units as there is room for bytes, less one, needs no test of
    // the room.
    const std::size_t room = capacity - written > 0 ? (capacity - written - 1) / 3 : 0;
    if (room == 0) {
      std::size_t next = k;
      const char32_t c = NextScalar(units, next);
      if (written + Utf8Length(c) > capacity) break;
      Put(out, written, c);
      k = next;
      continue;
    }
    const std::size_t stop = k + std::min(units.size() - k, room);
    // The stray bytes past a character are covered by the next ones; the last three go out
    // one byte at a time, so that nothing past the last character is touched.
    while (k + 3 < stop) PutCharacterAt(units, k, out, written);
    while (k < stop) {
      const char32_t c = NextScalar(units, k);
      Put(out, written, c);
    }
  }
  return {written, k};
}

std::string Utf8FromUtf16(std::u16string_view units) {
  std::string bytes(Utf8LengthOfUtf16(units), '\0');
  EncodeUtf8Into(units, bytes.data(), bytes.size());
  return bytes;
}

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
    if (NextUtf8(bytes, at) == kReplacementCharacter &&
        bytes.compare(start, at - start, "\xEF\xBF\xBD") != 0) {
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
