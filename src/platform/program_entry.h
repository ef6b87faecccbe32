#pragma once

// Where a command-line program starts: the system's own entry point turns its arguments into
// UTF-8 (on Windows they come as UTF-16, whatever the ANSI code page) and hands them on.

#include <span>
#include <string_view>

namespace quillet {

// The program's own main: its arguments after its name, in UTF-8. Returns the exit status.
int ProgramMain(std::span<const std::string_view> arguments);

}  // namespace quillet
