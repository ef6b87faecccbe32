#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

// A report is some thirty times its text; past this the values would outgrow 32-bit lengths.
inline constexpr std::size_t kMaxTextBytes = std::size_t{100} << 20;

// The whole stream, without one trailing LF or CR LF. Reading stops once the text is past
// kMaxTextBytes, which the caller checks. Empty on a read error, with errno set.
std::optional<std::string> ReadWholeInput(std::FILE* input);

// Reads a stream one line at a time (LF or CR LF ends a line; the last line needs neither),
// holding one line at most, so that input of any size streams. A line is there as soon as its
// line break is: it does not wait for more input.
class LineReader {
 public:
  enum class Status { kLine, kEnd, kTooLong, kReadError };

  explicit LineReader(std::FILE* input, std::size_t max_line_bytes = kMaxTextBytes)
      : input_(input), max_line_bytes_(max_line_bytes), buffer_(1 << 16) {}

  // The next line into line, without its line break. A line longer than max_line_bytes is
  // kTooLong, and is not read to its end. After kReadError errno says why.
  Status Next(std::string& line);
  // 1 for the first line.
  std::size_t LineNumber() const { return line_number_; }
  // Whether the next line is read already, whole: Next will not wait for input.
  bool HasWholeLine() const;

 private:
  bool Fill();

  std::FILE* input_;
  std::size_t max_line_bytes_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::size_t line_number_ = 0;
  bool read_error_ = false;
};

// A text is the bytes before its first zero byte. Cuts bytes there and returns the 1-based
// position of that byte, or 0 when there is none.
std::size_t CutAtZeroByte(std::string& bytes);

}  // namespace quillet
