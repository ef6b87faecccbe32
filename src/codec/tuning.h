#pragma once

// The codec's tuning numbers, each with the measurement that chose it.

#include <cstddef>

namespace quillet::codec {

// Units the one-pass conversions make at a time in a buffer of their own, appended to the
// result from there: small enough that the buffer stays in the first-level cache, large enough
// that appending costs little. quillet_peers, GBK to UTF-8 and UTF-8 to GBK on 16 MiB of each
// kind of text (load 4 to 5 on 2 cores): 1024 and 2048 up to 10% slower on mixed text, 4096 and
// 8192 alike; 4096 keeps the buffers at 12 KiB.
inline constexpr std::size_t kUnitsAtOnce = 4096;

}  // namespace quillet::codec
