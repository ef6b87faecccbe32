#pragma once

// The codec's tuning numbers, each with the measurement that chose it.

#include <cstddef>

namespace quillet::codec {

// Units the one-pass conversions make at a time in a buffer of their own, appended to the
// result from there: small enough that the buffer stays in the first-level cache, large enough
// that appending costs little. quillet_peers, GBK to UTF-8 and UTF-8 to GBK on 16 MiB of each
// kind of text: 1024, 2048, 4096 and 8192 within 3% of each other, 4096 the best on mixed text.
inline constexpr std::size_t kUnitsAtOnce = 4096;

}  // namespace quillet::codec
