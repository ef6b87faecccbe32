// Arbitrary bytes as the test text of a whole report, in its text form and as JSON.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "report/report_json.h"
#include "report/run_report.h"

namespace {

class DiscardingWindow : public quillet::ReportWindow {
 public:
  explicit DiscardingWindow(quillet::Text source) : source_(std::move(source)) {}
  quillet::Text ReadSourceText() override { return source_; }
  void SetResultText(const quillet::Text&) override {}
  void AppendResultText(const quillet::Text& text) override {
    if (text.View().find('\0') != std::string_view::npos) __builtin_trap();
  }
  void ShowMessageBox(const quillet::Text&, const quillet::Text&) override {}

 private:
  quillet::Text source_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quillet::Text text(std::string_view(reinterpret_cast<const char*>(data), size));
  DiscardingWindow window(text);
  quillet::RunReport(window);

  // The JSON is valid whatever the bytes, and holds every row.
  std::string json;
  quillet::JsonReportSink sink([&json](std::string_view piece) { json += piece; });
  quillet::RunReport(text, sink);
  const nlohmann::json report = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (report.is_discarded()) __builtin_trap();
  if (report["rows"].size() != (text.IsEmpty() ? 0u : 27u)) __builtin_trap();
  return 0;
}
