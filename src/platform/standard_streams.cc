#include "platform/standard_streams.h"

namespace quillet {
namespace {

// Large enough that a report goes out in a few writes, small enough for a line that streams.
constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

void StandardOutput::Write(std::string_view bytes) {
  if (failed_) return;
  if (!buffered_) {
    failed_ = !Send(bytes);
    return;
  }
  if (buffer_.size() + bytes.size() <= kBufferBytes) {
    buffer_ += bytes;
    return;
  }
  failed_ = !Send(buffer_) || !Send(bytes);
  buffer_.clear();
}

bool StandardOutput::Flush() {
  if (!failed_ && !buffer_.empty()) failed_ = !Send(buffer_);
  buffer_.clear();
  return !failed_;
}

}  // namespace quillet
