#pragma once

// The steps of the codec's loops that take many characters at once, the one place they meet
// the processor's vector registers: SSE2, which every x86-64 has, and 8-byte words or one
// character at a time elsewhere (WebAssembly, other processors). Only the families and
// stretches.h include this.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillet::codec {

inline constexpr std::size_t kAsciiStep = 16;

// How many of the 16 bytes at p, from the first, are ASCII: 16 when all are.
inline std::size_t LeadingAscii(const unsigned char* p) {
#if defined(__SSE2__)
  const auto mask = static_cast<unsigned>(
      _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
  return mask == 0 ? kAsciiStep : static_cast<std::size_t>(std::countr_zero(mask));
#else
  std::uint64_t words[2];
  std::memcpy(words, p, sizeof words);
  for (std::size_t w = 0; w < 2; ++w) {
    std::uint64_t high = words[w] & 0x8080808080808080u;
    if constexpr (std::endian::native == std::endian::big) high = __builtin_bswap64(high);
    if (high != 0) return 8 * w + static_cast<std::size_t>(std::countr_zero(high)) / 8;
  }
  return kAsciiStep;
#endif
}

// The 16 bytes at p as 16 units, each low byte first, into out (32 bytes).
inline void WidenAscii(const unsigned char* p, unsigned char* out) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i zero = _mm_setzero_si128();
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi8(bytes, zero));
#else
  for (std::size_t k = 0; k < kAsciiStep; ++k) {
    out[2 * k] = p[k];
    out[2 * k + 1] = 0;
  }
#endif
}

// How many of the 16 units at units, from the first, are ASCII: 16 when all are.
inline std::size_t LeadingAsciiUnits(const char16_t* units) {
#if defined(__SSE2__)
  const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
  const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + 8));
  const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
  const __m128i zero = _mm_setzero_si128();
  // All ones for an ASCII unit, packed to a byte each.
  const __m128i ascii = _mm_packs_epi16(_mm_cmpeq_epi16(_mm_and_si128(first, high), zero),
                                        _mm_cmpeq_epi16(_mm_and_si128(second, high), zero));
  const auto mask = static_cast<unsigned>(_mm_movemask_epi8(ascii)) ^ 0xFFFFu;
  return mask == 0 ? kAsciiStep : static_cast<std::size_t>(std::countr_zero(mask));
#else
  for (std::size_t k = 0; k < kAsciiStep; ++k) {
    if (units[k] >= 0x80) return k;
  }
  return kAsciiStep;
#endif
}

// The 16 ASCII units at units as 16 bytes into out.
inline void NarrowAscii(const char16_t* units, char* out) {
#if defined(__SSE2__)
  const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
  const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + 8));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, second));
#else
  for (std::size_t k = 0; k < kAsciiStep; ++k) out[k] = static_cast<char>(units[k]);
#endif
}

// Writes the 8 units at units as UTF-8 into out (24 bytes) when each is a character of three
// bytes (past U+07FF, no surrogate), and says whether it did; writes nothing otherwise.
inline bool EightThreeByteCharacters(const char16_t* units, char* out) {
#if defined(__SSE2__)
  const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
  const __m128i top = _mm_and_si128(u, _mm_set1_epi16(static_cast<short>(0xF800)));
  const __m128i zero = _mm_setzero_si128();
  const __m128i other = _mm_or_si128(
      _mm_cmpeq_epi16(top, zero), _mm_cmpeq_epi16(top, _mm_set1_epi16(static_cast<short>(0xD800))));
  if (_mm_movemask_epi8(other) != 0) return false;
  const __m128i low6 = _mm_set1_epi16(0x3F);
  const __m128i mark = _mm_set1_epi16(0x80);
  const __m128i first = _mm_or_si128(_mm_srli_epi16(u, 12), _mm_set1_epi16(0xE0));
  const __m128i second = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(u, 6), low6), mark);
  const __m128i third = _mm_or_si128(_mm_and_si128(u, low6), mark);
  // Each unit's three bytes in a lane of four: first | second << 8 | third << 16.
  const __m128i pairs = _mm_or_si128(first, _mm_slli_epi16(second, 8));
  const __m128i low = _mm_unpacklo_epi16(pairs, third);
  const __m128i high = _mm_unpackhi_epi16(pairs, third);
  // Two lanes of three bytes made six in a row, in each half of a register.
  const __m128i kept = _mm_set1_epi64x(0xFFFFFF);
  const __m128i six_low =
      _mm_or_si128(_mm_and_si128(low, kept), _mm_andnot_si128(kept, _mm_srli_epi64(low, 8)));
  const __m128i six_high =
      _mm_or_si128(_mm_and_si128(high, kept), _mm_andnot_si128(kept, _mm_srli_epi64(high, 8)));
  const auto r0 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(six_low));
  const auto r1 =
      static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(six_low, six_low)));
  const auto r2 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(six_high));
  const auto r3 =
      static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(six_high, six_high)));
  // Each store's two bytes past its six are the next one's first.
  std::memcpy(out, &r0, 8);
  std::memcpy(out + 6, &r1, 8);
  std::memcpy(out + 12, &r2, 8);
  std::memcpy(out + 18, &r3, 6);
  return true;
#else
  (void)units;
  (void)out;
  return false;
#endif
}

}  // namespace quillet::codec
