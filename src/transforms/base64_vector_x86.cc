// Base64 in x86-64's vector registers, after the published vector algorithms (Muła and
// Lemire's): AVX2, 24 bytes to 32 characters a step and back, and AVX-512 VBMI, 48 to 64, the
// alphabet looked up by byte permutes. Each function carries its target, so the file builds
// for any x86-64 and runs only what the processor has.

// GCC 12's AVX-512 headers start some results from an undefined register, which it then warns
// of as maybe uninitialized wherever they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <immintrin.h>

#include <array>
#include <cstdint>

#include "transforms/base64_encode.h"
#include "transforms/base64_vector.h"

namespace quillet::base64 {
namespace {

#define QUILLET_AVX2 __attribute__((target("avx2")))
#define QUILLET_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// ---- AVX2 ----

// The 24 bytes in the middle of v (4 to 27) as 32 values of 6 bits, one a byte, in order.
QUILLET_AVX2 inline __m256i SixBitValues(__m256i v) {
  const __m256i in = _mm256_shuffle_epi8(
      v, _mm256_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1,  //
                         14, 15, 13, 14, 11, 12, 10, 11, 8, 9, 7, 8, 5, 6, 4, 5));
  const __m256i t0 = _mm256_and_si256(in, _mm256_set1_epi32(0x0FC0FC00));
  const __m256i t1 = _mm256_mulhi_epu16(t0, _mm256_set1_epi32(0x04000040));
  const __m256i t2 = _mm256_and_si256(in, _mm256_set1_epi32(0x003F03F0));
  const __m256i t3 = _mm256_mullo_epi16(t2, _mm256_set1_epi32(0x01000010));
  return _mm256_or_si256(t1, t3);
}

// Values 0 to 63 to their characters: each range of the alphabet by the offset it adds.
QUILLET_AVX2 inline __m256i Characters(__m256i values) {
  const __m256i offsets =
      _mm256_setr_epi8(65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0,  //
                       65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0);
  __m256i indices = _mm256_subs_epu8(values, _mm256_set1_epi8(51));
  indices = _mm256_sub_epi8(indices, _mm256_cmpgt_epi8(values, _mm256_set1_epi8(25)));
  return _mm256_add_epi8(values, _mm256_shuffle_epi8(offsets, indices));
}

QUILLET_AVX2 std::size_t EncodeAvx2(const unsigned char* in, std::size_t n, char* out) {
  if (n < 32) return 0;
  // The first block from in itself, its words moved up by one; the later ones load from 4
  // bytes before their own.
  __m256i block =
      _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in)),
                                  _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6));
  std::size_t done = 0;
  for (;;) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + done / 3 * 4),
                        Characters(SixBitValues(block)));
    done += 24;
    if (done + 28 > n) return done;
    block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + done - 4));
  }
}

QUILLET_AVX2 std::size_t DecodeAvx2(const unsigned char* in, std::size_t groups,
                                    unsigned char* out) {
  // A byte's low and high nibble each name the classes it may be in; a byte of the alphabet
  // is in none of both. The roll takes each range of the alphabet to its values.
  const __m256i classes_low =
      _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B,
                       0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                       0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
  const __m256i classes_high =
      _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10,
                       0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10,
                       0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
  const __m256i roll = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i slash = _mm256_set1_epi8(0x2F);
  std::size_t g = 0;
  for (; g + 8 <= groups; g += 8) {
    const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + 4 * g));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi32(text, 4), slash);
    const __m256i low = _mm256_shuffle_epi8(classes_low, _mm256_and_si256(text, slash));
    if (!_mm256_testz_si256(low, _mm256_shuffle_epi8(classes_high, high))) break;
    const __m256i values = _mm256_add_epi8(
        text, _mm256_shuffle_epi8(roll, _mm256_add_epi8(_mm256_cmpeq_epi8(text, slash), high)));
    // Four values of 6 bits to three bytes, in each word, then the words' bytes packed.
    const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
    const __m256i words = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
    const __m256i packed = _mm256_shuffle_epi8(
        words, _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1,  //
                                2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(out + 3 * g),
        _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7)));
  }
  return g;
}

// ---- AVX-512 VBMI ----

// For each 3 bytes, the order multishift wants them in: 1, 0, 2, 1.
constexpr std::array<std::uint8_t, 64> kEncodeOrder = [] {
  std::array<std::uint8_t, 64> order{};
  for (std::size_t i = 0; i < 16; ++i) {
    order[4 * i] = static_cast<std::uint8_t>(3 * i + 1);
    order[4 * i + 1] = static_cast<std::uint8_t>(3 * i);
    order[4 * i + 2] = static_cast<std::uint8_t>(3 * i + 2);
    order[4 * i + 3] = static_cast<std::uint8_t>(3 * i + 1);
  }
  return order;
}();

// Each ASCII byte's value, 80 for one outside the alphabet.
constexpr std::array<std::uint8_t, 128> kValues = [] {
  std::array<std::uint8_t, 128> values{};
  values.fill(0x80);
  for (std::uint8_t v = 0; v < 64; ++v) values[static_cast<unsigned char>(kBase64Alphabet[v])] = v;
  return values;
}();

// The three bytes of each word, high byte first, packed.
constexpr std::array<std::uint8_t, 64> kDecodePack = [] {
  std::array<std::uint8_t, 64> pack{};
  for (std::size_t i = 0; i < 16; ++i) {
    pack[3 * i] = static_cast<std::uint8_t>(4 * i + 2);
    pack[3 * i + 1] = static_cast<std::uint8_t>(4 * i + 1);
    pack[3 * i + 2] = static_cast<std::uint8_t>(4 * i);
  }
  return pack;
}();

QUILLET_VBMI std::size_t EncodeVbmi(const unsigned char* in, std::size_t n, char* out) {
  const __m512i order = _mm512_loadu_si512(kEncodeOrder.data());
  const __m512i alphabet = _mm512_loadu_si512(kBase64Alphabet);
  // Each byte of a word the 6 bits from these bit offsets of the word.
  const __m512i shifts = _mm512_set1_epi64(0x3036242A1016040A);
  std::size_t done = 0;
  for (; done + 64 <= n; done += 48) {
    const __m512i bytes = _mm512_permutexvar_epi8(order, _mm512_loadu_si512(in + done));
    const __m512i values = _mm512_multishift_epi64_epi8(shifts, bytes);
    _mm512_storeu_si512(out + done / 3 * 4, _mm512_permutexvar_epi8(values, alphabet));
  }
  return done;
}

QUILLET_VBMI std::size_t DecodeVbmi(const unsigned char* in, std::size_t groups,
                                    unsigned char* out) {
  const __m512i values_low = _mm512_loadu_si512(kValues.data());
  const __m512i values_high = _mm512_loadu_si512(kValues.data() + 64);
  const __m512i pack = _mm512_loadu_si512(kDecodePack.data());
  std::size_t g = 0;
  for (; g + 16 <= groups; g += 16) {
    const __m512i text = _mm512_loadu_si512(in + 4 * g);
    const __m512i values = _mm512_permutex2var_epi8(values_low, text, values_high);
    // A byte past 7F or one outside the alphabet has its top bit in one of them.
    if (_mm512_movepi8_mask(_mm512_or_si512(values, text)) != 0) break;
    const __m512i pairs = _mm512_maddubs_epi16(values, _mm512_set1_epi32(0x01400140));
    const __m512i words = _mm512_madd_epi16(pairs, _mm512_set1_epi32(0x00011000));
    _mm512_storeu_si512(out + 3 * g, _mm512_permutexvar_epi8(pack, words));
  }
  return g;
}

std::size_t EncodeNothing(const unsigned char* /*in*/, std::size_t /*n*/, char* /*out*/) {
  return 0;
}
std::size_t DecodeNothing(const unsigned char* /*in*/, std::size_t /*groups*/,
                          unsigned char* /*out*/) {
  return 0;
}

constexpr VectorSteps kVbmi{EncodeVbmi, DecodeVbmi, "AVX-512 VBMI"};
constexpr VectorSteps kAvx2{EncodeAvx2, DecodeAvx2, "AVX2"};
constexpr VectorSteps kNone{EncodeNothing, DecodeNothing, "none"};

}  // namespace

std::vector<VectorSteps> VectorStepsOfThisProcessor() {
  __builtin_cpu_init();
  std::vector<VectorSteps> steps;
  if (__builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw")) {
    steps.push_back(kVbmi);
  }
  if (__builtin_cpu_supports("avx2")) steps.push_back(kAvx2);
  steps.push_back(kNone);
  return steps;
}

const VectorSteps& VectorStepsHere() {
  static const VectorSteps best = VectorStepsOfThisProcessor().front();
  return best;
}

}  // namespace quillet::base64
