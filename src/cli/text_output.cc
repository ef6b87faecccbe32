#include "cli/text_output.h"

#include <string>

#include "platform/edge_encoding.h"
#include "report/report_rows.h"

namespace quillet {

void TextReportSink::BeginReport(const Text& header, const Text& /*text*/) {
  Write(header, output_);
}

void TextReportSink::AddRow(int number, std::string_view label, Text result) {
  result.Append(LabelLine(number, label));
  Write(result, output_);
}

void TextReportSink::ShowMessageBox(const Text& text, const Text& /*title*/) {
  Write(text, errors_);
  std::fputc('\n', errors_);
  showed_message_ = true;
}

void TextReportSink::Write(const Text& text, std::FILE* stream) const {
  if (encoding_ == codec::Charset::kGbk) {
    std::fwrite(text.View().data(), 1, text.View().size(), stream);
  } else {
    const std::string utf8 = Utf8FromGbk(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
  }
}

}  // namespace quillet
