#include "guess/view/guess_words.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "codec/decoder.h"
#include "codec/utf16.h"
#include "codec/utf8.h"
#include "guess/score/naturalness.h"
#include "guess/search/tuning.h"

namespace quillet {
namespace {

// The guess after every run, for the status line: a text of a megabyte takes up to a second,
// about what its report takes; past that only a guess asked for reads it.
constexpr std::int32_t kMostGuessedAfterRun = 1 << 20;
// The characters GBK lacks that the status line names: enough to recognise, few for one line.
constexpr std::size_t kMostNamed = 5;
// What a list row shows of a result at most, in characters; the list cuts it to its width.
constexpr std::size_t kMostShownCharacters = 200;

std::string Score(double score) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", score);
  return text;
}

// The start of a result on one line: each line break shown as "⏎", no more than
// kMostShownCharacters characters, "…" where it was cut.
std::string Shown(std::string_view result) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < result.size() && characters <= kMostShownCharacters;) {
    if (result.substr(at, 2) == "\r\n" || result[at] == '\n') {
      at += result[at] == '\r' ? 2 : 1;
      for (const char32_t c : {U' ', U'⏎', U' '}) {
        if (characters++ < kMostShownCharacters) codec::AppendUtf8(shown, c);
      }
      continue;
    }
    const std::size_t start = at;
    codec::NextUtf8(result, at);
    if (characters++ < kMostShownCharacters) shown.append(result.substr(start, at - start));
  }
  if (characters > kMostShownCharacters) shown += "…";
  return shown;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

// How many bytes two UTF-8 texts share at their start and, apart from that, at their end, in
// whole characters.
std::pair<std::size_t, std::size_t> SharedEnds(std::string_view a, std::string_view b) {
  const std::size_t most = std::min(a.size(), b.size());
  std::size_t prefix = 0;
  while (prefix < most && a[prefix] == b[prefix]) ++prefix;
  while (prefix > 0 && prefix < most && (b[prefix] & 0xC0) == 0x80) --prefix;
  std::size_t suffix = 0;
  while (suffix < most - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
  while (suffix > 0 && (b[b.size() - suffix] & 0xC0) == 0x80) --suffix;
  return {prefix, suffix};
}

}  // namespace

std::string CandidateResult(const Candidate& candidate) {
  return candidate.file_type.empty() ? candidate.text : "[" + candidate.file_type + "]";
}

std::string CandidateSteps(const Candidate& candidate) {
  if (candidate.steps.empty()) return "原文";
  std::string steps;
  for (const std::string& step : candidate.steps) {
    if (!steps.empty()) steps += " → ";
    steps += step;
  }
  return steps;
}

std::string CandidateScore(const Candidate& candidate) {
  return Score(candidate.score) + (candidate.plausible ? " 可信" : "");
}

std::optional<std::size_t> AnswerOf(const GuessContext& context, std::string_view text,
                                    const std::vector<Candidate>& candidates) {
  const auto best = std::find_if(candidates.begin(), candidates.end(),
                                 [](const Candidate& c) { return c.plausible; });
  if (best != candidates.end()) return static_cast<std::size_t>(best - candidates.begin());
  if (candidates.empty() || candidates[0].steps.empty() || !candidates[0].file_type.empty()) {
    return std::nullopt;
  }
  const std::string_view decoded = candidates[0].text;
  const auto [prefix, suffix] = SharedEnds(text, decoded);
  if (prefix + suffix == 0) return std::nullopt;  // the whole text was read: a layer, not pieces
  const std::string_view changed = decoded.substr(prefix, decoded.size() - prefix - suffix);
  // The bar the search sets for reading a piece in place; ASCII readings it weighs otherwise.
  if (IsAscii(changed) ||
      ScoreNaturalness(context.Language(), changed).evidence < tuning::kPieceStandsAlone) {
    return std::nullopt;
  }
  return 0;
}

std::string GuessSummary(const GuessContext& context, std::string_view text,
                         const std::vector<Candidate>& candidates) {
  const std::optional<std::size_t> answer = AnswerOf(context, text, candidates);
  if (!answer) return "猜测：没有读来自然的结果";
  const Candidate& best = candidates[*answer];
  return "猜测：" + Shown(CandidateResult(best)) + "（" + CandidateSteps(best) + "，" +
         Score(best.score) + "）";
}

std::string LossSummary(const GbkLoss& loss) {
  if (loss.count == 0) return {};
  std::string named;
  for (const char32_t c : loss.first_distinct) {
    if (!named.empty()) named += "、";
    codec::AppendUtf8(named, codec::IsSurrogate(c) ? codec::kReplacementCharacter : c);
    char code[16];
    std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
    named += code;
  }
  if (loss.more_distinct) named += "、…";
  return std::to_string(loss.count) + " 个字符 GBK 里没有，成了“?”：" + named;
}

std::string TypedLossSummary(std::string_view typed) {
  return LossSummary(
      FindGbkLoss(codec::DecoderFor(codec::Charset::kUtf8).Decode(typed), kMostNamed));
}

std::vector<CandidateRow> CandidateRows(const std::vector<Candidate>& candidates) {
  std::vector<CandidateRow> rows;
  rows.reserve(candidates.size());
  for (const Candidate& c : candidates) {
    std::string result = CandidateResult(c);
    CandidateRow row{Shown(result), std::move(result), CandidateSteps(c), CandidateScore(c), {}};
    if (c.file_type.empty()) row.test_text = c.text;
    rows.push_back(std::move(row));
  }
  return rows;
}

RunFindings FindingsOfRun(const GuessContext& context, const GuessLimits& limits,
                          const std::string& typed, const Text& text, bool guess_always) {
  RunFindings findings;
  if (text.IsEmpty()) return findings;
  std::string guess = "猜测：文本太长，点击此处猜测";
  if (text.Length() <= kMostGuessedAfterRun || guess_always) {
    findings.candidates = GuessOriginal(context, typed, limits);
    guess = GuessSummary(context, typed, findings.candidates);
  }
  const std::string lost = TypedLossSummary(typed);
  findings.status = lost.empty() ? guess : lost + "；" + guess;
  return findings;
}

}  // namespace quillet
