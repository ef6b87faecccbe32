#pragma once

// The numbers the decoding forms were tuned with, each in one place with the measurement that
// chose it. "The corpus" is `make guess-corpus` (top-1 per family, and how often noise comes out
// plausible).

#include <cstddef>

namespace quillet::tuning {

// Runs inside other text as short as two Chinese characters in Base64 are read: only where
// what they read as reads well (corpus, cookie_base64).
inline constexpr std::size_t kBase64PieceShortest = 8;
// Bytes written out as numbers are read inside other text from three bytes on (a Chinese
// character in UTF-8), and the name before a whole text's run may be this long ("<Buffer",
// "bytearray"): (corpus, node_buffer, java_bytes, int_list).
inline constexpr std::size_t kNotationPieceBytes = 3;
inline constexpr std::size_t kNotationFrameName = 16;
// ROT13 is tried on texts of at least this many letters, half the text or more: shorter ones
// say too little (corpus, rot13).
inline constexpr std::size_t kRot13Letters = 8;
// Taking out what copying left costs this much of a step: the text behind it wins over the same
// text with its artefacts, yet a reading that needs none wins a tie (corpus, zero_width).
inline constexpr double kCopyArtefactsWeight = 0.2;
// The shortest whole text read as Base32: eight characters make five bytes, and shorter runs
// of capitals and digits are more often names than Base32.
inline constexpr std::size_t kBase32Shortest = 8;

// What each character the repair guesses costs, in steps: a reading of the same bytes that
// needs no guess wins (corpus, python_bytes: 從 read, not 得 guessed).
inline constexpr double kGuessWeight = 1.0;

}  // namespace quillet::tuning
