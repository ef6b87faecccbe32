/*
 * Runs the report over a page's text and keeps every row as a PageRow, through a private sink that
 * the report calls back. The sink clears the held rows and message when a report begins, marks
 * each result by reading it against the text as it reads, and passes each new row to the caller's
 * callback at once. Run chooses which form of the text the marker compares against and which GBK
 * bytes the report receives. The free functions put the header and the start of a result into
 * UTF-8 for showing.
 */
#include "web/page_report.h"

#include "codec/character_bounds.h"
#include "guess/view/guess_words.h"
#include "guess/view/row_marks.h"
#include "platform/edge_encoding.h"
#include "report/run_report.h"

namespace quillet {

class PageReport::Sink : public ReportSink {
 public:
  Sink(PageReport& report, std::string typed, const RowAdded& row_added)
      : report_(report), marker_(report.language_, std::move(typed)), row_added_(row_added) {}

  void BeginReport(const Text& /*header*/, const Text& /*text*/) override {
    // Cleared here, so a second Run on the same PageReport starts empty instead of adding to the
    // last one's rows.
    report_.rows_.clear();
    report_.message_.clear();
  }

  void AddRow(int number, std::string_view label, Text result) override {
    const bool marked = marker_.Marks(result);
    report_.rows_.push_back({number, Utf8FromGbk(Text(label)), std::move(result), marked});
    // The callback gets a reference into rows_, and a later push_back may reallocate the vector,
    // so that reference holds only until the next row is added.
    row_added_(report_.rows_.back());
  }

  void ShowMessageBox(const Text& text, const Text& /*title*/) override {
    report_.message_ = Utf8FromGbk(text);
  }

 private:
  PageReport& report_;
  RowMarker marker_;  // as the window marks them
  // A reference is enough: the sink lives only inside Run, and the caller's row_added outlives the
  // call.
  const RowAdded& row_added_;
};

void PageReport::Run(std::string_view text, PageEncoding encoding, const RowAdded& row_added) {
  if (encoding == PageEncoding::kGbk) {
    // Rows are judged against the text as it reads, as for a typed one.
    Sink sink(*this, Utf8FromGbk(Text(text)), row_added);
    // The file's bytes go to the report unchanged, so nothing is lost to report.
    loss_.clear();
    RunReport(Text(text), sink, report_rows_);
    return;
  }
  Sink sink(*this, std::string(text), row_added);
  // Only typed text passes through GbkFromUtf8 before the report, so only this path can lose
  // characters.
  loss_ = TypedLossSummary(text);
  RunReport(GbkFromUtf8(text), sink, report_rows_);
}

std::string PageHeader() {
  std::string_view header = kReportHeader;
  // This relies on kReportHeader ending in exactly those two bytes.
  header.remove_suffix(2);  // CR LF
  return Utf8FromGbk(Text(header));
}

std::string ResultStart(const Text& result, std::size_t max_bytes) {
  // A result within max_bytes is converted whole. Otherwise, for a 6-byte result of three two-byte
  // characters and max_bytes 5, only the first 4 bytes (two characters) are kept.
  if (result.View().size() <= max_bytes) return Utf8FromGbk(result);
  return Utf8FromGbk(
      Text(result.View().substr(0, codec::DoubleBytePrefix(result.View(), max_bytes))));
}

}  // namespace quillet
