#pragma once

// The program's standard streams as the system gives them: output written with the system's
// own calls (no C library buffer between), input read as bytes.

#include <memory>
#include <string>
#include <string_view>

#include "platform/output.h"

namespace quillet {

// What a command-line program does first with its streams: a reader that closes a pipe early
// (| head) shows up as a failed write instead of a signal, and on Windows the streams carry
// bytes, not text (no CR before each LF, no end at byte 1A).
void SetUpStandardStreams();

// Standard output or standard error. A console shows characters, not bytes: on Windows the
// text written to one is read as UTF-8 (or GBK) and written as characters, so that it shows
// the same on any console code page; elsewhere, and into files and pipes, the bytes go as they
// stand.
class StandardOutput final : public Output {
 public:
  enum class Stream { kOutput, kError };

  // buffered: held back until the buffer fills or Flush; else written at once (standard
  // error, whose messages must come out as they are made).
  StandardOutput(Stream stream, bool buffered);
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  void SetText(OutputText text) override;
  void Write(std::string_view bytes) override;
  bool Flush() override;
  bool Failed() const override { return failed_; }
  bool ReaderGone() const override { return reader_gone_; }
  std::string Failure() const override { return failure_; }

 private:
  struct System;

  // Writes bytes out whole; false when the system refused them.
  bool Send(std::string_view bytes);

  std::unique_ptr<System> system_;
  bool buffered_;
  std::string buffer_;
  bool failed_ = false;
  bool reader_gone_ = false;
  std::string failure_;
};

}  // namespace quillet
