#pragma once

#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "guess/guess.h"
#include "platform/output.h"

namespace quillet {

// What the guess needs, or why it cannot be had (a message naming the data file). Asked for
// only when a guess is asked for: the report needs none of it.
using GuessContextLoader = std::function<std::variant<GuessContext, std::string>()>;

// The exit status when the guess's language data cannot be used.
inline constexpr int kMissingDataStatus = 3;
// The exit status when the reader of the output went away (| head): the one a shell shows for
// a program that SIGPIPE ended, which scripts that use pipefail already know to expect.
inline constexpr int kClosedOutputStatus = 128 + 13;

// quillet-report: the report of a test text, or of each line of standard input, as text or
// JSON. Returns the exit status: 0 for reports, 1 when a text was empty (or the output could
// not be written), 2 for a bad command line or input that cannot be read, 3 when the guess's
// data cannot be used, kClosedOutputStatus when the output's reader went away.
int RunReportTool(std::span<const std::string_view> arguments, std::FILE* input, Output& output,
                  Output& errors, const GuessContextLoader& load_guess_context);

}  // namespace quillet
