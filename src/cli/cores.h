#pragma once

#include <cstddef>

namespace quillet {

// The cores this process may run on (its CPU affinity, as taskset sets it), at least 1.
std::size_t CoreCount();

}  // namespace quillet
