#include "web/page_report.h"

#include "codec/character_bounds.h"
#include "guess/score/reads_naturally.h"
#include "platform/edge_encoding.h"
#include "report/run_report.h"

namespace quillet {

class PageReport::Sink : public ReportSink {
 public:
  Sink(PageReport& report, std::string_view typed, const RowAdded& row_added)
      : report_(report), typed_(typed), row_added_(row_added) {}

  void BeginReport(const Text& /*header*/, const Text& /*text*/) override {
    report_.rows_.clear();
    report_.message_.clear();
  }

  void AddRow(int number, std::string_view label, Text result) override {
    // A test text that reads naturally itself is no encoding to point at; it is judged as
    // typed, as the window judges it.
    if (!source_judged_) {
      source_judged_ = true;
      marks_allowed_ = report_.language_ != nullptr && !ReadsNaturally(*report_.language_, typed_);
    }
    const bool marked =
        marks_allowed_ && !result.IsEmpty() && ReadsNaturally(*report_.language_, result);
    report_.rows_.push_back({number, Utf8FromGbk(Text(label)), std::move(result), marked});
    row_added_(report_.rows_.back());
  }

  void ShowMessageBox(const Text& text, const Text& /*title*/) override {
    report_.message_ = Utf8FromGbk(text);
  }

 private:
  PageReport& report_;
  std::string_view typed_;
  const RowAdded& row_added_;
  bool source_judged_ = false;
  bool marks_allowed_ = false;
};

void PageReport::Run(std::string_view typed, const RowAdded& row_added) {
  Sink sink(*this, typed, row_added);
  RunReport(GbkFromUtf8(typed), sink);
}

std::string PageHeader() {
  std::string_view header = kReportHeader;
  header.remove_suffix(2);  // CR LF
  return Utf8FromGbk(Text(header));
}

std::string ResultStart(const Text& result, std::size_t max_bytes) {
  if (result.View().size() <= max_bytes) return Utf8FromGbk(result);
  return Utf8FromGbk(
      Text(result.View().substr(0, codec::DoubleBytePrefix(result.View(), max_bytes))));
}

}  // namespace quillet
