#pragma once

// Base64 in vector registers, where the processor has them: the bulk of a text in whole
// blocks, the scalar code (base64_encode.cc, base64_decode.cc) doing the rest and staying the
// reference. Chosen once for the processor the program runs on; the file behind this is
// base64_vector_x86.cc on x86-64 and base64_vector_none.cc elsewhere.

#include <cstddef>
#include <vector>

namespace quillet::base64 {

struct VectorSteps {
  // Encodes in[0..n) a block at a time into out, 4 characters for each 3 bytes; returns how
  // many bytes it encoded (a multiple of 3). out has room for 4 * n / 3 bytes.
  std::size_t (*encode)(const unsigned char* in, std::size_t n, char* out);
  // Decodes groups of 4 alphabet characters a block at a time from in[0..4 * groups), 3 bytes
  // each into out, up to the first block that holds anything else; returns how many groups it
  // decoded. out has room for 3 * groups bytes and kDecodeSpare past them.
  std::size_t (*decode)(const unsigned char* in, std::size_t groups, unsigned char* out);
  const char* name;  // for the benchmarks: "AVX-512 VBMI", "AVX2", "none"
};

// Bytes a decoding block may store past the bytes it decoded.
inline constexpr std::size_t kDecodeSpare = 16;

// The steps the program uses: the best this processor has.
const VectorSteps& VectorStepsHere();
// Every kind of steps this processor can run, best first, the scalar code's "none" last: for
// the tests, which hold each to the scalar code.
std::vector<VectorSteps> VectorStepsOfThisProcessor();

}  // namespace quillet::base64
