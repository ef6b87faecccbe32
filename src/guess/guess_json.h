#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "guess/guess.h"

namespace quillet {

// The guess as one line of JSON: {"text": T, "text_bytes": H, "candidates": [{"steps": [...],
// "score": 0.97, "plausible": true, "result": R, "bytes": H}, ...]}, and "file_type" for a
// candidate whose bytes are a known file type. text is the text the guess read (UTF-8), and
// text_bytes the bytes it was given as; a result is its exact text and bytes its UTF-8 (a file's
// own bytes). An empty text gives "candidates": [] and "message". Followed by a line break.
std::string GuessJson(std::string_view text, std::string_view text_bytes,
                      const std::vector<Candidate>& candidates);

}  // namespace quillet
