/*
 * Writes the header and each row, with its label line appended, to output, and the empty-text
 * notice to errors; Write turns the GBK Text into UTF-8 unless the encoding is GBK.
 */
#include "cli/text_output.h"

#include <string>

#include "cli/input_notices.h"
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
  Write(InputNotices::EmptyTextNotice(text, line_), errors_);
  errors_.Write("\n");
  // Report reads this through ShowedMessage to count the text as empty.
  showed_message_ = true;
}

void TextReportSink::Write(const Text& text, Output& stream) const {
  if (encoding_ == codec::Charset::kGbk) {
    stream.Write(text.View());
  } else {
    stream.Write(Utf8FromGbk(text));
  }
}

}  // namespace quillet
