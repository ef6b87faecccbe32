#pragma once

#include <string>

namespace quillet {

// The running program's own file, as an absolute path; empty when it cannot be told. Under Node
// (the WebAssembly build of quillet-report) that is the script Node runs, not Node itself.
std::string ProgramPath();

}  // namespace quillet
