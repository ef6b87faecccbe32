#pragma once

#include "cli/options.h"
#include "platform/output.h"
#include "report/report_sink.h"

namespace quillet {

// The report's text on a stream, and the message on another: GBK bytes as they stand, or read
// as GBK and written as UTF-8.
class TextReportSink : public ReportSink {
 public:
  TextReportSink(codec::Charset encoding, Output& output, Output& errors)
      : encoding_(encoding), output_(output), errors_(errors) {}

  bool ShowedMessage() const { return showed_message_; }

  void BeginReport(const Text& header, const Text& text) override;
  void AddRow(int number, std::string_view label, Text result) override;
  void ShowMessageBox(const Text& text, const Text& title) override;

 private:
  void Write(const Text& text, Output& stream) const;

  codec::Charset encoding_;
  Output& output_;
  Output& errors_;
  bool showed_message_ = false;
};

}  // namespace quillet
