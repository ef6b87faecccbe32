#pragma once

// The numbers the score of how natural a text reads was tuned with, each in one place with the
// measurement that chose it. "The corpus" is `make guess-corpus` (top-1 per family, and how often
// noise comes out plausible).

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
// The shortest runs that count as still encoded: 16 Base64 characters, 8 hexadecimal digits
// (a CRC or a short hash; 7 is too often a word such as "defaced").
inline constexpr std::size_t kBase64Run = 16;
inline constexpr std::size_t kHexRun = 8;
// Bytes written out as numbers count as still encoded from this many on: a list of four
// numbers is data ("[-28, -72, -83, -26]"), while a time (10:42:07) is not (corpus, java_bytes).
inline constexpr std::size_t kNotationRun = 4;

}  // namespace quillet::tuning
