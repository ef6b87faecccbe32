#pragma once

// How a guess window tells alike candidates apart: a list row that shows each result from its
// start shows five readings of one URL as the same prefix, so a result that shares a long start
// with another is shown from a little before where they part.

#include <string>
#include <vector>

#include "guess/guess.h"

namespace quillet {

// Characters kept before the place where a result parts from the most alike other one: enough
// to tell where in the text it is (a URL's path and key), few enough for the list's column.
inline constexpr std::size_t kCharactersBeforeTheDifference = 16;

// For each candidate, how many characters its result shares at its start with the most alike
// other candidate's.
std::vector<std::size_t> SharedStarts(const std::vector<Candidate>& candidates);

// What each candidate's list row shows: CandidateRows' shown text, or, where a result shares
// more than kCharactersBeforeTheDifference characters with another, "…" and the result from
// that many characters before the difference.
std::vector<std::string> DistinctShown(const std::vector<Candidate>& candidates);

}  // namespace quillet
