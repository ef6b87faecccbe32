#pragma once

#include <cstdio>

#include "cli/options.h"
#include "report/report_window.h"

namespace quillet {

// The report's text on a stream, and the message on another: GBK bytes as they stand, or read
// as GBK and written as UTF-8.
class StreamWindow : public ReportWindow {
 public:
  StreamWindow(Text source, codec::Charset encoding, std::FILE* output, std::FILE* errors)
      : source_(std::move(source)), encoding_(encoding), output_(output), errors_(errors) {}

  bool ShowedMessage() const { return showed_message_; }

  Text ReadSourceText() override { return source_; }
  // A stream cannot take back what it printed; a run sets the result only to begin anew.
  void SetResultText(const Text& text) override { Write(text, output_); }
  void AppendResultText(const Text& text) override { Write(text, output_); }
  void ShowMessageBox(const Text& text, const Text& title) override;

 private:
  void Write(const Text& text, std::FILE* stream) const;

  Text source_;
  codec::Charset encoding_;
  std::FILE* output_;
  std::FILE* errors_;
  bool showed_message_ = false;
};

}  // namespace quillet
