#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "guess/score/language_data.h"
#include "report/report_rows.h"
#include "text/values.h"

namespace quillet {

// One row as the page holds it: the result whole, for copying; the page shows its start.
struct PageRow {
  int number;
  std::string label;  // UTF-8, without the layout's spaces and line end
  Text result;        // GBK, as the report made it
  // Reads naturally while the test text does not: the row is likely the decoding that was
  // wanted, marked as the window marks it.
  bool marked;
};

// How the page hands a text over: typed (UTF-8, which becomes GBK as an edit box turns what is
// typed), or a file's bytes read as GBK, the test text as they stand.
enum class PageEncoding { kUtf8, kGbk };

// A report run on a text typed on the page. It keeps every row, as the window's result box
// keeps the report, so that the page can show the start of a long result and copy all of it.
class PageReport {
 public:
  using RowAdded = std::function<void(const PageRow& row)>;

  // language marks the rows that read naturally; without it (no usable data) none is marked.
  // rows: the report's rows (RC4's with the user's key, if any).
  PageReport(const LanguageData* language, std::vector<ReportRow> rows)
      : language_(language), report_rows_(std::move(rows)) {}

  // The report of the text. row_added hears of each row as it comes.
  void Run(std::string_view text, PageEncoding encoding, const RowAdded& row_added);

  const std::vector<PageRow>& Rows() const { return rows_; }
  // The empty-text message in UTF-8, once the run showed it; else empty.
  const std::string& Message() const { return message_; }
  // What the typed text lost on its way into GBK, as the window's status line says it; empty
  // when nothing was lost.
  const std::string& Loss() const { return loss_; }

 private:
  class Sink;

  const LanguageData* language_;
  std::vector<ReportRow> report_rows_;
  std::vector<PageRow> rows_;
  std::string message_;
  std::string loss_;
};

// The report's header line without its line end, and a result as UTF-8 (bytes that are not GBK
// as U+FFFD) up to max_bytes of its GBK bytes, never cutting a character.
std::string PageHeader();
std::string ResultStart(const Text& result, std::size_t max_bytes);

}  // namespace quillet
