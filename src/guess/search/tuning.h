#pragma once

// The numbers the layered search and its ranking were tuned with, each in one place with the
// measurement that chose it. "The corpus" is `make guess-corpus` (top-1 per family, and how often
// noise comes out plausible).

#include <cstddef>

namespace quillet::tuning {

// A file of a known type reads as what it is: as plausible as a short sentence.
inline constexpr double kFileTypeEvidence = 20;
// BIG5's simplified reading is one conversion more than its traditional one, and never wins
// over it by the score alone, which reads both scripts alike.
inline constexpr double kOneConversionMore = 1.1;
// What compressed bytes may decompress to: this much, or this many times the text, whichever
// is more; past it the bytes are left as they are, so that a bomb stays small.
inline constexpr std::size_t kInflatedAtLeast = 1 << 20;
inline constexpr std::size_t kInflatedPerByte = 16;
// The evidence a piece's reading past ASCII needs by itself to replace the piece inside other
// text: a common two-character word has about 2 (点赞), while what an identifier or a signature
// reads as (Latin-1 letters, rare characters) has less than 0 (corpus: identifier 100%,
// cookie_base64, jwt).
inline constexpr double kPieceStandsAlone = 1.0;
// What a reading of bytes cut inside their last character costs, in steps: the whole reading of
// the same bytes wins (corpus, base64_cut, percent_cut).
inline constexpr double kCutWeight = 1.0;
// A reading that loses more than one character in this many is no reading of the bytes.
inline constexpr std::size_t kCharactersPerLoss = 2;

}  // namespace quillet::tuning
