#pragma once

#include <cstddef>

namespace quillet {

// The cores this process may run on (its CPU affinity, as taskset sets it), at least 1.
std::size_t CoreCount();
// Whether the program can start threads: not in a WebAssembly build without them.
bool CanStartThreads();

}  // namespace quillet
