#pragma once

#include <string>
#include <string_view>

namespace quillet {

// What the bytes written are, for an output that shows characters rather than keeping bytes.
enum class OutputText { kUtf8, kGbk };

// Where a program's text goes: a standard stream, or memory for what is made apart and sent on
// later. A write that fails is remembered, and the writes after it are dropped; Flush says
// whether everything went through.
class Output {
 public:
  virtual ~Output() = default;

  virtual void Write(std::string_view bytes) = 0;
  // UTF-8 unless said otherwise; an output that keeps bytes (a file, a pipe, memory) ignores
  // it.
  virtual void SetText(OutputText /*text*/) {}
  // Sends on what is held back. False once a write failed.
  virtual bool Flush() = 0;
  // Whether a write failed, without sending anything on.
  virtual bool Failed() const { return false; }
  // Once a write failed: whether the reader went away (a closed pipe), which ends a run
  // quietly, and otherwise why the writing failed, in the person's words.
  virtual bool ReaderGone() const { return false; }
  virtual std::string Failure() const { return {}; }
};

// Memory that takes every write.
class StringOutput final : public Output {
 public:
  void Write(std::string_view bytes) override { bytes_ += bytes; }
  bool Flush() override { return true; }

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace quillet
