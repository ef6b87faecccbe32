#pragma once

// The numbers the mojibake repair was tuned with, each in one place with the measurement that
// chose it. "The corpus" is `make guess-corpus` (top-1 per family, and how often noise comes out
// plausible); "the repair benchmark" is BM_GuessLossyMojibake in bench/guess_bench.cc.

#include <cstddef>

namespace quillet::tuning {

// The mojibake repair's search (src/guess/repair/mojibake_repair.cc): costs in the units of ln P.
namespace repair {
// What is not a Chinese character, and each byte or pair put back.
inline constexpr float kAsciiCost = -6;
inline constexpr float kOtherCost = -18;
inline constexpr float kRepairCost = -4;
// A vanished pair costs less than a byte left out: it is what a copy from a page does to the
// characters it cannot show (corpus: mojibake_dropped 16% to 62% when it was made cheaper).
inline constexpr float kVanishedPairCost = -3;
inline constexpr float kLeftOutCost = -8;
inline constexpr float kOtherScriptCost = -3;  // a text keeps to one script (态 over 態)
inline constexpr float kPauseAtEndCost = -5;   // a text seldom ends with a pause
// Each byte put back where a text was cut inside its last character (corpus, mojibake_twice:
// 时间 from 鏃堕 and the cut).
inline constexpr float kCutCost = -2;
inline constexpr int kLeanMost = 3;
// Readings kept at each step and fills tried per gap: past these the corpus gains nothing and
// the repair benchmark slows (64 KiB: 0.75 s).
inline constexpr std::size_t kBeam = 24;
inline constexpr std::size_t kFillsPerGap = 8;
// The best readings in which bytes are looked for that vanished without a trace, and of
// those, per kind, the ones in which a second loss is looked for.
inline constexpr std::size_t kVanishedFrom = 4;
inline constexpr std::size_t kTwiceFrom = 2;
// The characters a vanished pair can complete after each lead byte, the most common first.
inline constexpr std::size_t kInsideCharacters = 64;
// The characters kept when a character's lost bytes could be several.
inline constexpr std::size_t kChoicesPerCharacter = 3;
// Beyond this many ways of filling a character's lost bytes, only the most common characters
// that fit are tried, this many of them; and of those after one lead byte, at most this many
// are looked through (the repair benchmark went from 5.2 s to 0.84 s at 64 KiB).
inline constexpr std::size_t kEnumeratedAtMost = 64;
inline constexpr std::size_t kScannedAtMost = 256;
// The most ways of filling another character's bytes that are tried one by one: two lost bytes
// of three; a four-byte character with more lost took a quarter of a batch's time for no gain
// (quillet-report --guess --lines, 10,000 texts: 1.15 s before, 0.76 s after).
inline constexpr std::size_t kWalkedAtMost = 64 * 64;
// Bytes may have vanished this many tokens before a place where the plain reading breaks.
inline constexpr std::size_t kDropReach = 2;
// At most one character in this many (and one more) may be guessed.
inline constexpr std::size_t kCharactersPerRepair = 2;
}  // namespace repair

}  // namespace quillet::tuning
