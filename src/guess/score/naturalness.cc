/*
 * Turns a UTF-8 text into counts of the kinds of character it holds, then into one evidence
 * number. ReadNaturalnessFeatures walks the text once: it groups ASCII letter and digit runs into
 * tokens, scores Chinese characters against the model, and counts bytes flagged as encoded or URL
 * apart. ScoreFeatures sums the weighted counts less a cost per decoding step, and
 * NaturalnessOfEvidence squeezes that sum into a score and a plausibility flag.
 */
#include "guess/score/naturalness.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "codec/utf8.h"
#include "guess/score/char_kinds.h"
#include "guess/score/encoded_spans.h"
#include "guess/score/tuning.h"

namespace quillet {
namespace {

using F = NaturalnessFeatures;

using tuning::kLowestLogProbability;
using tuning::kPlausible;
using tuning::kRareLogProbability;
using tuning::kScale;
using tuning::kStepCost;
// ScoreFeatures reads the weights by feature index, so their count must equal the enum's.
static_assert(tuning::kFeatureWeights.size() == F::kCount);

bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// A run of ASCII letters and digits: a word, a number, or a token.
void AddToken(std::string_view token, const EnglishWords& english, F& features) {
  const auto size = static_cast<double>(token.size());
  const bool letters = std::all_of(token.begin(), token.end(),
                                   [](char c) { return IsLetter(static_cast<unsigned char>(c)); });
  // Each character of a token counts under exactly one feature, tested in this order: all digits,
  // then any non-letter, then a dictionary word, then the case rule below.
  if (std::all_of(token.begin(), token.end(),
                  [](char c) { return IsDigit(static_cast<unsigned char>(c)); })) {
    features[F::kDigits] += size;
  } else if (!letters) {
    features[F::kTokenCharacters] += size;
  } else if (english.Contains(token)) {
    features[F::kEnglishLetters] += size;
  } else if (std::none_of(token.begin() + 1, token.end(),
                          [](char c) { return IsUpper(static_cast<unsigned char>(c)); }) ||
             std::all_of(token.begin(), token.end(),
                         [](char c) { return IsUpper(static_cast<unsigned char>(c)); })) {
    features[F::kOtherWordLetters] += size;
  } else {
    features[F::kTokenCharacters] += size;
  }
}

}  // namespace

NaturalnessFeatures ReadNaturalnessFeatures(const LanguageData& language, std::string_view text,
                                            int lost) {
  const ChineseModel& model = language.Chinese();
  const std::string_view bytes = text;
  const std::vector<bool> encoded = EncodedBytes(bytes, language.English());
  const std::vector<bool> url = UrlBytes(bytes);
  F features;
  features[F::kLost] = lost;
  char32_t previous_han = 0;
  std::size_t token_start = std::string_view::npos;
  bool previous_question = false;
  bool previous_was_space = false;
  // The loop runs once past the last byte, with a space as the code, so that a token ending the
  // text is still added before the break.
  for (std::size_t at = 0; at <= bytes.size();) {
    const bool end = at == bytes.size();
    std::size_t next = at;
    const char32_t code = end ? U' ' : codec::NextUtf8(bytes, next);
    const CharKind kind = KindOf(code);
    // Letters and digits in encoded or URL bytes end a token, so those bytes are counted by their
    // flags and never as words.
    const bool in_token =
        !end && !encoded[at] && !url[at] && (kind == CharKind::kLetter || kind == CharKind::kDigit);
    if (in_token && token_start == std::string_view::npos) token_start = at;
    if (!in_token && token_start != std::string_view::npos) {
      AddToken(bytes.substr(token_start, at - token_start), language.English(), features);
      token_start = std::string_view::npos;
    }
    if (end) break;
    const bool space = kind == CharKind::kSpace;
    // previous_was_space is updated for every character, including encoded and URL ones, so a
    // space after them counts as the first between words.
    const bool previous_space = previous_was_space;
    previous_was_space = space;
    const bool question = code == '?';
    if (question && previous_question) features[F::kQuestionRuns] += 1;
    previous_question = question;
    // Any other kind of character breaks the chain, so the next Chinese character is scored alone
    // by LogProbability.
    if (kind != CharKind::kHan) previous_han = 0;
    if (encoded[at]) {
      features[F::kEncoded] += 1;
    } else if (url[at]) {
      features[F::kUrl] += 1;
    } else {
      switch (kind) {
        case CharKind::kHan: {
          const char32_t folded = model.Fold(code);
          const double p = previous_han ? model.LogProbabilityAfter(previous_han, folded)
                                        : model.LogProbability(folded);
          // The floor at kLowestLogProbability (-16) keeps one unknown character from swamping the
          // sum. Rarity is judged on the character's own probability, not on the pair's.
          features[F::kHanLogProbability] += std::max(p, kLowestLogProbability);
          features[F::kHan] += 1;
          if (model.LogProbability(folded) < kRareLogProbability) features[F::kRareHan] += 1;
          previous_han = folded;
          break;
        }
        case CharKind::kLetter:
        case CharKind::kDigit:
          break;                // counted with their token
        case CharKind::kSpace:  // one between words; more are layout, or a decoding's leftovers
          if (!previous_space) features[F::kSpaces] += 1;
          break;
        case CharKind::kLineBreak:
          features[F::kLineBreaks] += 1;
          break;
        case CharKind::kPunctuation:
          features[F::kPunctuation] += 1;
          break;
        case CharKind::kCjkPunctuation:
          features[F::kCjkPunctuation] += 1;
          break;
        case CharKind::kSymbol:
          features[F::kSymbols] += 1;
          break;
        case CharKind::kFullWidth:
          features[F::kFullWidth] += 1;
          break;
        case CharKind::kForeign:
          features[F::kForeign] += 1;
          break;
        case CharKind::kPrivateUse:
          features[F::kPrivateUse] += 1;
          break;
        case CharKind::kInvalid:
          features[F::kInvalid] += 1;
          break;
        case CharKind::kControl:
          features[F::kControls] += 1;
          break;
      }
    }
    at = next;
  }
  return features;
}

Naturalness ScoreFeatures(const NaturalnessFeatures& features, double steps) {
  // Example with zero steps: two Chinese characters of ln P -8 each, none rare, give 2 × (-8) + 2
  // × 9 = 2. That is below the plausible threshold of 3.
  double evidence = -kStepCost * steps;
  for (std::size_t i = 0; i < F::kCount; ++i) {
    evidence += tuning::kFeatureWeights[i] * features[i];
  }
  return NaturalnessOfEvidence(evidence);
}

double EvidenceAsWritten(const LanguageData& language, std::string_view text) {
  F features = ReadNaturalnessFeatures(language, text, 0);
  // Encoded bytes weigh -1.5 each as token characters instead of -2, so 16 of them cost -24
  // instead of -32.
  features[F::kTokenCharacters] += features[F::kEncoded];
  features[F::kEncoded] = 0;
  return ScoreFeatures(features, 0).evidence;
}

Naturalness NaturalnessOfEvidence(double evidence) {
  Naturalness result;
  result.evidence = evidence;
  // A logistic curve centred on kPlausible with width kScale: evidence 3 gives 0.5, 8 gives about
  // 0.73, and -2 about 0.27.
  result.score = 1 / (1 + std::exp(-(evidence - kPlausible) / kScale));
  result.plausible = evidence >= kPlausible;
  return result;
}

Naturalness ScoreNaturalness(const LanguageData& language, std::string_view text, int lost,
                             double steps) {
  return ScoreFeatures(ReadNaturalnessFeatures(language, text, lost), steps);
}

}  // namespace quillet
