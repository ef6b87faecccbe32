#include "cli/input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quillet {
namespace {

void DropLineBreak(std::string& bytes) {
  if (bytes.ends_with('\n')) bytes.pop_back();
  if (bytes.ends_with('\r')) bytes.pop_back();
}

}  // namespace

std::optional<std::string> ReadWholeInput(std::FILE* input) {
  std::string bytes;
  // A file says how long it is: room for all of it at once, and none to spare.
  struct stat status {};
  if (fstat(fileno(input), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    bytes.reserve(std::min(static_cast<std::size_t>(status.st_size), kMaxTextBytes + 3));
  }
  char buffer[1 << 16];
  std::size_t count;
  while (bytes.size() <= kMaxTextBytes + 2 &&
         (count = std::fread(buffer, 1, sizeof buffer, input)) > 0) {
    bytes.append(buffer, count);
  }
  if (std::ferror(input)) return std::nullopt;
  if (bytes.ends_with('\n')) DropLineBreak(bytes);
  return bytes;
}

bool LineReader::Fill() {
  begin_ = 0;
  end_ = 0;
#ifndef __EMSCRIPTEN__
  // What has come so far, not a whole buffer's worth: fread would wait for that, and a line
  // that a slow writer (tail -f) sent would wait with it.
  if (const int fd = fileno(input_); fd >= 0) {
    ssize_t count;
    do {
      count = read(fd, buffer_.data(), buffer_.size());
    } while (count < 0 && errno == EINTR);
    read_error_ = count < 0;
    end_ = count > 0 ? static_cast<std::size_t>(count) : 0;
    return end_ > 0;
  }
#endif
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), input_);
  read_error_ = std::ferror(input_) != 0;
  return end_ > 0;
}

bool LineReader::HasWholeLine() const {
  return std::memchr(buffer_.data() + begin_, '\n', end_ - begin_) != nullptr;
}

LineReader::Status LineReader::Next(std::string& line) {
  line.clear();
  bool started = false;
  for (;;) {
    if (begin_ == end_ && !Fill()) {
      if (read_error_) return Status::kReadError;
      if (!started) return Status::kEnd;
      break;  // the last line, without a line break
    }
    started = true;
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t count = newline ? static_cast<std::size_t>(newline - start) : available;
    if (line.size() + count > max_line_bytes_ + 1) {  // + 1: the CR of a CR LF
      ++line_number_;
      return Status::kTooLong;
    }
    line.append(start, count);
    begin_ += count;
    if (newline) {
      ++begin_;
      if (line.ends_with('\r')) line.pop_back();
      break;
    }
  }
  ++line_number_;
  return line.size() > max_line_bytes_ ? Status::kTooLong : Status::kLine;
}

std::size_t CutAtZeroByte(std::string& bytes) {
  const std::size_t zero = bytes.find('\0');
  if (zero == std::string::npos) return 0;
  bytes.resize(zero);
  return zero + 1;
}

}  // namespace quillet
