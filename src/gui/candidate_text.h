#pragma once

// How the window words a guess's candidates and the characters a typed text lost.

#include <QString>

#include <vector>

#include "guess/guess.h"
#include "platform/edge_encoding.h"

namespace quillet {

// The candidate's result whole (line breaks included), or its file type in brackets.
QString CandidateResult(const Candidate& candidate);
// "URL解码GBK → URL解码UTF8", or "原文" for the text as it stands.
QString CandidateSteps(const Candidate& candidate);
// "0.93 可信", or "0.12".
QString CandidateScore(const Candidate& candidate);

// The best plausible candidate in a line: "猜测：中文（URL解码GBK，0.93）"; or that none reads
// naturally.
QString GuessSummary(const std::vector<Candidate>& candidates);

// "2 个字符 GBK 里没有，成了“?”：😀 U+1F600、한 U+D55C"; empty when nothing was lost.
QString LossSummary(const GbkLoss& loss);

}  // namespace quillet
