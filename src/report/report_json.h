#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "report/report_sink.h"
#include "text/values.h"

namespace quillet {

// A GBK text as a JSON string literal (quotes included), read as GBK: bytes that are not GBK
// become U+FFFD, so the literal is valid UTF-8 JSON whatever the bytes.
std::string JsonString(const Text& text);
// A UTF-8 string as a JSON string literal; malformed bytes become U+FFFD.
std::string JsonUtf8String(std::string_view utf8);
// Exact bytes as lower-case hexadecimal pairs, without separators.
std::string LowerHex(std::string_view bytes);

// The report as one JSON object, written in pieces as the run makes them, so that a report of
// any size streams: {"header": H, "text": T, "text_bytes": B, "rows": [{"row": 1, "label": L,
// "result": R, "bytes": B}, ...]} followed by a line break. An empty text gives "rows": [] and
// "message". Labels and results are the bare GBK values read as GBK.
class JsonReportSink : public ReportSink {
 public:
  using Writer = std::function<void(std::string_view)>;

  explicit JsonReportSink(Writer write) : write_(std::move(write)) {}

  bool ShowedMessage() const { return !message_.IsEmpty(); }

  void BeginReport(const Text& header, const Text& text) override;
  void AddRow(int number, std::string_view label, Text result) override;
  void ShowMessageBox(const Text& text, const Text& title) override;
  void EndReport() override;

 private:
  Writer write_;
  Text message_;
  bool first_row_ = true;
};

}  // namespace quillet
