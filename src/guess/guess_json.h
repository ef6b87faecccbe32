#pragma once

#include <string>
#include <vector>

#include "guess/guess.h"
#include "text/values.h"

namespace quillet {

// The guess as one line of JSON: {"text": T, "text_bytes": H, "candidates": [{"steps": [...],
// "score": 0.97, "plausible": true, "result": R, "bytes": H}, ...]}, and "file_type" for a
// candidate whose bytes are a known file type. An empty text gives "candidates": [] and
// "message". Followed by a line break.
std::string GuessJson(const Text& text, const std::vector<Candidate>& candidates);

}  // namespace quillet
