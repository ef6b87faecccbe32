#pragma once

// The numbers the decoding forms were tuned with, each in one place with the measurement that
// chose it. "The corpus" is `make guess-corpus` (top-1 per family, and how often noise comes out
// plausible).

#include <cstddef>

namespace quillet::tuning {

// Runs inside other text as short as two Chinese characters in Base64 are read: only where
// what they read as reads well (corpus, cookie_base64).
inline constexpr std::size_t kBase64PieceShortest = 8;
// The shortest whole text read as Base32: eight characters make five bytes, and shorter runs
// of capitals and digits are more often names than Base32.
inline constexpr std::size_t kBase32Shortest = 8;

// What each character the repair guesses costs, in steps: a reading of the same bytes that
// needs no guess wins (corpus, python_bytes: 從 read, not 得 guessed).
inline constexpr double kGuessWeight = 1.0;

}  // namespace quillet::tuning
