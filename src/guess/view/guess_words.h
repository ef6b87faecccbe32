#pragma once

// How the windows and quillet-report word a guess: its candidates, the status line under a
// window's report and the rows of the guess window's list, in UTF-8, whatever draws them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guess/guess.h"
#include "platform/edge_encoding.h"
#include "text/values.h"

namespace quillet {

// The candidate's text, or its file type in brackets: "[PNG image data, 16 x 16]".
std::string CandidateResult(const Candidate& candidate);
// "URL解码GBK → URL解码UTF8", or "原文" for the text as it stands.
std::string CandidateSteps(const Candidate& candidate);
// "0.93 可信", or "0.12".
std::string CandidateScore(const Candidate& candidate);

// Which candidate the status line and the page give as the answer, by one rule: the best that
// reads naturally; failing that, the best when it is the text as typed (UTF-8) with pieces read in
// place, what it changed reads naturally by itself and the rest stays as it stood (an address
// whose query holds 中文 scores low as a whole, for the address is no words). None when no
// candidate answers.
std::optional<std::size_t> AnswerOf(const GuessContext& context, std::string_view text,
                                    const std::vector<Candidate>& candidates);

// The answer in a line: "猜测：中文（URL解码GBK，0.93）", the result's start as a list row shows
// it; or that none reads naturally.
std::string GuessSummary(const GuessContext& context, std::string_view text,
                         const std::vector<Candidate>& candidates);

// "2 个字符 GBK 里没有，成了“?”：😀 U+1F600、한 U+D55C"; empty when nothing was lost.
std::string LossSummary(const GbkLoss& loss);
// What the report loses of a text typed as UTF-8, which becomes GBK: its LossSummary, naming the
// first few characters.
std::string TypedLossSummary(std::string_view typed);

// A candidate as the guess window lists it.
struct CandidateRow {
  std::string shown;   // the start of the result on one line ("⏎" for a line break)
  std::string result;  // the result whole, to copy
  std::string steps;
  std::string score;
  // What 用作测试文本 puts in the source box; none for a file, which is no text to test.
  std::optional<std::string> test_text;
};
std::vector<CandidateRow> CandidateRows(const std::vector<Candidate>& candidates);

// What a run of a window found: the line under the report, and the candidates a guess window
// that follows the runs lists (none when the text was not guessed).
struct RunFindings {
  std::string status;
  std::vector<Candidate> candidates;
};
// typed: the test text as typed (UTF-8), text: the GBK text the run had. An empty text says
// nothing (its message box has said it). A text past a megabyte is guessed only when asked for
// (guess_always: a guess window follows the runs), and the line says how to ask. limits: the
// window's, its RC4 key among them.
RunFindings FindingsOfRun(const GuessContext& context, const GuessLimits& limits,
                          const std::string& typed, const Text& text, bool guess_always);

}  // namespace quillet
