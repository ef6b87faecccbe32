#pragma once

// The numbers that set how --lines spreads its lines over threads.

#include <cstddef>

namespace quillet::batch_tuning {

// Lines go to a thread in batches of this many, or of this many bytes of text, whichever comes
// first: the threads meet once a batch. Chosen on 100,000 lines of about 12 characters,
// --jobs=2 (bench/lines_bench.sh): a line at a time spent a sixth of the run handing lines
// over; from 32 lines on a batch costs nothing more.
inline constexpr std::size_t kLinesPerBatch = 64;
inline constexpr std::size_t kBatchBytes = std::size_t{16} << 10;

// Batches in flight for each thread: enough that no thread waits for the writer while a slow
// batch holds it up.
inline constexpr std::size_t kBatchesInFlightPerThread = 4;

// A longer line goes through alone, its report streamed: reports are some thirty times their
// text, and this keeps those in flight to a few megabytes at most.
inline constexpr std::size_t kLongestLineInFlight = std::size_t{64} << 10;

}  // namespace quillet::batch_tuning
