#pragma once

// How far a conversion into a caller's buffer got.

#include <cstddef>

namespace quillet::codec {

struct Converted {
  std::size_t written;  // units or bytes, whole characters only
  std::size_t read;     // bytes or units
};

}  // namespace quillet::codec
