#pragma once

// The numbers the guess was tuned with, each in one place with the measurement that chose it.
// "The corpus" is `make guess-corpus` (top-1 per family, and how often noise comes out
// plausible); "the repair benchmark" is BM_GuessLossyMojibake in bench/guess_bench.cc.

#include <array>
#include <cstddef>

namespace quillet::tuning {

// The score: evidence for natural text over noise, summed feature by feature (the features are
// NaturalnessFeatures, in its order).
inline constexpr std::array<double, 21> kFeatureWeights = {
    1.0,   // ln P of the Chinese characters: the model's own unit
    9.0,   // per Chinese character: ln of the 1/8000 chance a character of noise has
    -2.0,  // per rare Chinese character: mojibake is made of them (corpus: 涓枃 against 中文)
    1.2,   // per letter of an English word: "beef" over its hexadecimal bytes (corpus, hex)
    -0.3,  // per letter of another word: names stay near neutral (corpus, sentences_en)
    -1.5,  // per letter or digit of a mixed token: Base64 and hashes read as noise (noise 0%)
    0.2,   // per digit
    0.3,   // per space between words
    0.2,   // per line break
    0.2,   // per ASCII punctuation mark
    1.0,   // per Chinese punctuation mark: sentences end in 。 and pause at ，
    -1.0,  // per symbol
    -0.5,  // per full-width letter or digit
    -3.0,  // per kana, Greek, Cyrillic or box-drawing character: BIG5 read as GBK makes them
    -6.0,  // per private-use character: what a wrong code page maps to
    -6.0,  // per character that did not decode
    -6.0,  // per control character
    -2.0,  // per "?" after "?": what a failed conversion leaves
    -2.0,  // per byte that still looks encoded: a half-decoded text loses to the whole one
    -0.4,  // per character of a URL: a plain address is no sentence (noise, url 0%)
    -6.0,  // per character lost in the decoding: the wrong reading loses (corpus, mojibake)
};
// What each decoding step costs: the text as it stands wins a tie (corpus, words_* kinds).
inline constexpr double kStepCost = 1.5;
// The evidence at which a text is plausible, and per unit of the score's slope: noise never
// plausible (noise 0% of 300, highest score 0.41) with the corpus at 99.1%.
inline constexpr double kPlausible = 3.0;
inline constexpr double kScale = 5.0;
// ln P below which a Chinese character counts as rare, and the least one counts for: GB2312's
// second level and past it sit below -13 in Rime's list.
inline constexpr double kRareLogProbability = -13.0;
inline constexpr double kLowestLogProbability = -16.0;
// How much of P(next | previous) comes from the pair counts, the rest from P(next): 0.6 reads
// 中文 over 笢恅 and keeps single rare characters from dominating (corpus, big5 family 100%).
inline constexpr double kPairShare = 0.6;
// The probability of a character the word list never uses, as a share of one use.
inline constexpr double kUnseenUses = 0.5;
// A file of a known type reads as what it is: as plausible as a short sentence.
inline constexpr double kFileTypeEvidence = 20;
// BIG5's simplified reading is one conversion more than its traditional one, and never wins
// over it by the score alone, which reads both scripts alike.
inline constexpr double kOneConversionMore = 1.1;
// The shortest runs that count as still encoded: 16 Base64 characters, 8 hexadecimal digits
// (a CRC or a short hash; 7 is too often a word such as "defaced").
inline constexpr std::size_t kBase64Run = 16;
// Runs inside other text as short as two Chinese characters in Base64 are read: only where
// what they read as reads well (corpus, cookie_base64).
inline constexpr std::size_t kBase64PieceShortest = 8;
inline constexpr std::size_t kHexRun = 8;
// The shortest whole text read as Base32: eight characters make five bytes, and shorter runs
// of capitals and digits are more often names than Base32.
inline constexpr std::size_t kBase32Shortest = 8;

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

// What each character the repair guesses costs, in steps: a reading of the same bytes that
// needs no guess wins (corpus, python_bytes: 從 read, not 得 guessed).
inline constexpr double kGuessWeight = 1.0;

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
