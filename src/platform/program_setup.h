#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillet {

// What both programs do first: exhausted memory stops the program with a message, and freed
// memory is kept for the next large value instead of being handed back to the system at once.
void SetUpProgram();

// Hands the memory the last report freed back to the system, once a run has ended.
void ReleaseFreedMemory();

// Whether ICU's data has the converters and transliterators the conversions need: without them
// every conversion would come out empty, silently. message names what is missing, for the
// program's user; status is the program's exit status then (3), or 0 when nothing is missing.
struct DataCheck {
  int status = 0;
  std::string message;
};
DataCheck CheckIcuData(std::string_view program);
// The same for the names given, which tests use to stand for missing data.
DataCheck CheckIcuData(std::string_view program, std::span<const std::string> converters,
                       std::span<const std::string> transliterators);

}  // namespace quillet
