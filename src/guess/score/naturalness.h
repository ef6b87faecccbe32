#pragma once

#include <array>
#include <cstddef>

#include <string_view>

#include "guess/score/language_data.h"

namespace quillet {

// What the score reads off a text: counts and sums that the evidence weighs.
struct NaturalnessFeatures {
  enum Index : std::size_t {
    kHanLogProbability,  // sum of ln P(character | the one before) over Chinese characters
    kHan,                // Chinese characters
    kRareHan,            // Chinese characters the model barely knows
    kEnglishLetters,     // letters of words in the English dictionary
    kOtherWordLetters,   // letters of other words written in lower case or capitalised
    kTokenCharacters,    // letters and digits of mixed tokens ("xK9fQ2")
    kDigits,
    kSpaces,
    kLineBreaks,
    kPunctuation,
    kCjkPunctuation,
    kSymbols,
    kFullWidth,
    kForeign,
    kPrivateUse,
    kInvalid,
    kControls,
    kQuestionRuns,  // "?" after "?", as failed conversions leave them
    kEncoded,       // bytes that still look encoded
    kUrl,           // ASCII of a URL: an address, not words
    kLost,          // characters lost in the decoding that led here
    kCount
  };
  std::array<double, kCount> values{};
  double& operator[](std::size_t i) { return values[i]; }
  double operator[](std::size_t i) const { return values[i]; }
};

// text: UTF-8.
NaturalnessFeatures ReadNaturalnessFeatures(const LanguageData& language, std::string_view text,
                                            int lost);

// How natural a text reads: the evidence for it over noise, where each decoding step that led
// to it costs a little, and that evidence squeezed into [0, 1]. plausible: past the one fixed
// threshold at which a text reads as Chinese or English.
struct Naturalness {
  double evidence = 0;
  double score = 0;
  bool plausible = false;
};

// steps: how many decoding steps led to the text (a step may weigh a little more than one).
Naturalness ScoreNaturalness(const LanguageData& language, std::string_view text, int lost = 0,
                             double steps = 0);
Naturalness ScoreFeatures(const NaturalnessFeatures& features, double steps);
// The evidence of a text taken as written: what looks encoded in it counts as tokens do, not as
// something left to decode. What a piece inside a text is weighed against before it is read.
double EvidenceAsWritten(const LanguageData& language, std::string_view text);

// The score and plausibility that go with an amount of evidence.
Naturalness NaturalnessOfEvidence(double evidence);

}  // namespace quillet
