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
// A reading that loses more than one character in this many is no reading of the bytes.
inline constexpr std::size_t kCharactersPerLoss = 2;
// A piece inside other text that reads as characters past ASCII is read only where that reading
// has at least this much evidence per character (corpus, jwt: a signature that looks like
// Base64 reads as Latin-1 noise; cookie_base64 and log_base64 read).
inline constexpr double kPieceEvidencePerCharacter = -1.0;

}  // namespace quillet::tuning
