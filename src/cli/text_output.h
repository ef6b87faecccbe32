#pragma once

#include <cstddef>

#include "cli/options.h"
#include "platform/output.h"
#include "report/report_sink.h"

namespace quillet {

// The report's text on a stream, and the message on another: GBK bytes as they stand, or read
// as GBK and written as UTF-8. line: the text's line number with --lines, which the message
// names; else 0.
class TextReportSink : public ReportSink {
 public:
  TextReportSink(codec::Charset encoding, Output& output, Output& errors, std::size_t line = 0)
      : encoding_(encoding), output_(output), errors_(errors), line_(line) {}

  bool ShowedMessage() const { return showed_message_; }

  void BeginReport(const Text& header, const Text& text) override;
  void AddRow(int number, std::string_view label, Text result) override;
  void ShowMessageBox(const Text& text, const Text& title) override;

 private:
  void Write(const Text& text, Output& stream) const;

  codec::Charset encoding_;
  Output& output_;
  Output& errors_;
  std::size_t line_;
  bool showed_message_ = false;
};

}  // namespace quillet
