#include "guess/view/guess_words.h"

#include <algorithm>
#include <cstdio>

#include "codec/decoder.h"
#include "codec/utf16.h"
#include "codec/utf8.h"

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

std::string GuessSummary(const std::vector<Candidate>& candidates) {
  const auto best = std::find_if(candidates.begin(), candidates.end(),
                                 [](const Candidate& c) { return c.plausible; });
  if (best == candidates.end()) return "猜测：没有读来自然的结果";
  return "猜测：" + CandidateResult(*best) + "（" + CandidateSteps(*best) + "，" +
         Score(best->score) + "）";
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

RunFindings FindingsOfRun(const GuessContext& context, const std::string& typed, const Text& text,
                          bool guess_always) {
  RunFindings findings;
  if (text.IsEmpty()) return findings;
  std::string guess = "猜测：文本太长，点击此处猜测";
  if (text.Length() <= kMostGuessedAfterRun || guess_always) {
    findings.candidates = GuessOriginal(context, typed);
    guess = GuessSummary(findings.candidates);
  }
  const std::string lost =
      LossSummary(FindGbkLoss(codec::DecoderFor(codec::Charset::kUtf8).Decode(typed), kMostNamed));
  findings.status = lost.empty() ? guess : lost + "；" + guess;
  return findings;
}

}  // namespace quillet
