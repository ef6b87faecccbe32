#pragma once

#include <string_view>

#include "text/values.h"

namespace quillet {

// Where a run puts its report, one row at a time. The window's result box, the terminal's text,
// JSON, and the page are each a sink.
class ReportSink {
 public:
  virtual ~ReportSink() = default;

  // Called first: whatever a previous report left is to be replaced by the header. text is the
  // run's test text, for sinks that show it beside the report.
  virtual void BeginReport(const Text& header, const Text& text) = 0;
  // Row number (1-based), its bare label (GBK) and its result, in the order of the report.
  virtual void AddRow(int number, std::string_view label, Text result) = 0;
  // The empty-text message; the run adds no row. Returns once the message was seen.
  virtual void ShowMessageBox(const Text& text, const Text& title) = 0;
  // Asked before each row: false ends the run there, the rows so far kept (a window's cancel,
  // or its close). EndReport is called all the same.
  virtual bool GoesOn() { return true; }
  // Called last, after the last row or the message.
  virtual void EndReport() {}
};

}  // namespace quillet
