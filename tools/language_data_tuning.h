#pragma once

// The numbers the language data file is made small with, each in one place with the
// measurement that chose it. "The corpus" is `make guess-corpus` (top-1 overall, 96.7% with the
// data of version 1, kept whole), "held out" its --heldout texts (95.5%), "the slice"
// guess_corpus_test's lossy cases; sizes are of build/language.dat under gzip -9, the English
// words 213 KB of them.

namespace quillet::language_data_tuning {

// ln P of a character is kept in steps of this many nats, a byte each (so no finer than 1/12:
// the rarest characters are near -21). 1/8, 1/4 and 1/2 all keep the corpus at 96.7 to 96.8%
// and held out at 95.3 to 95.7%, 266 to 260 KB; 1/4 errs by an eighth of a nat at most.
inline constexpr double kCharacterStep = 1.0 / 4;
// ln P(next | previous) of a pair likewise. 1/8 to a whole nat keep the corpus at 96.6 to 96.8%
// and held out at 95.7%, 269 to 260 KB (591 KB in 1/16 steps and all pairs kept, 524 KB in
// 1/2); 1/2 errs by a quarter of a nat at most.
inline constexpr double kPairStep = 1.0 / 2;
// A pair used less often than this in a million characters of the word list is left out. 2
// keeps 29% of the pairs (319 KB), 5 keeps 8% (262 KB), both at 96.8% and held out at 95.7 to
// 95.8%; 7 costs the corpus 0.2 points (253 KB), 9 0.5 points and the slice, and no pairs at
// all (236 KB) 1.4 points.
inline constexpr double kLeastPairsPerMillion = 5;

}  // namespace quillet::language_data_tuning
