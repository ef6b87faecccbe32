#pragma once

// The numbers the language data file is made small with, each in one place with the
// measurement that chose it. "The corpus" is `make guess-corpus` (top-1 overall, 96.7% with the
// data kept whole), "held out" its --heldout texts (95.5%), "the slice" guess_corpus_test's lossy
// cases; sizes are of build/language.dat under gzip -9.

namespace quillet::language_data_tuning {

// ln P of a character is kept in steps of this many nats, a byte each: from 1/8 to 1/2 the
// corpus stays at 96.7% and each halving saves 2 KB, but 1/2 loses the slice.
inline constexpr double kCharacterStep = 1.0 / 4;
// ln P(next | previous) of a pair likewise: from 1/16 to a whole nat the corpus stays at 96.7 to
// 96.8% and held out at 95.5 to 95.7% (591 KB to 502 KB unpruned); 1/2 is the coarsest with
// the slice whole.
inline constexpr double kPairStep = 1.0 / 2;
// A pair used less often than this in a million characters of the word list is left out:
// 2 keeps 29% of the pairs (319 KB), 5 keeps 8% (262 KB) at the same 96.8% and 95.7%, 7 costs
// the corpus 0.2 points, 9 loses the slice, and no pairs at all cost 1.3 points.
inline constexpr double kLeastPairsPerMillion = 5;

}  // namespace quillet::language_data_tuning
