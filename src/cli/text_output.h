#pragma once

#include <cstdio>

#include "cli/options.h"
#include "report/report_sink.h"

namespace quillet {

// The report's text on a stream, and the message on another: GBK bytes as they stand, or read
// as GBK and written as UTF-8.
class TextReportSink : public ReportSink {
 public:
  TextReportSink(codec::Charset encoding, std::FILE* output, std::FILE* errors)
      : encoding_(encoding), output_(output), errors_(errors) {}

  bool ShowedMessage() const { return showed_message_; }

  void BeginReport(const Text& header, const Text& text) override;
  void AddRow(int number, std::string_view label, Text result) override;
  void ShowMessageBox(const Text& text, const Text& title) override;

 private:
  void Write(const Text& text, std::FILE* stream) const;

  codec::Charset encoding_;
  std::FILE* output_;
  std::FILE* errors_;
  bool showed_message_ = false;
};

}  // namespace quillet
