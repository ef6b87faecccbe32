#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace quillet {

// quillet-report: the report of a test text, or of each line of standard input, as text or
// JSON. Returns the exit status: 0 for reports, 1 when a text was empty (or the output could
// not be written), 2 for a bad command line or input that cannot be read.
int RunReportTool(std::span<const std::string_view> arguments, std::FILE* input, std::FILE* output,
                  std::FILE* errors);

}  // namespace quillet
