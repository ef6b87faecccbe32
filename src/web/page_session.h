#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "guess/guess.h"
#include "web/page_report.h"

namespace quillet {

// What the page's worker holds: the guess's context made from the language data the page
// fetched (or carries inline). Without usable data the report still runs, its rows unmarked,
// and the guess says why it cannot answer.
class PageSession {
 public:
  explicit PageSession(std::string language_data);

  // Empty when the language data was whole; else one line that says what is wrong with it.
  const std::string& LanguageError() const { return language_error_; }

  // A report whose RC4 rows take the key (UTF-8, into GBK as the text goes), as
  // quillet-report --key does; the empty key is the window's.
  PageReport NewReport(std::string_view key = {}) const;

  // What the page shows of a guess, as JSON: {"answer": the index of the candidate the window's
  // status line names too, or null, "summary": that line, "guess": GuessJson's object}. The text
  // as the report takes it, and RC4's key as NewReport takes it. Empty without language data.
  std::string PageGuessJson(std::string_view text, PageEncoding encoding, std::string_view key,
                            std::size_t top) const;

  // A candidate's steps (their names, one a line) applied to a new text (UTF-8), as JSON:
  // {"result": R} or, for a name that is no step's, {"unknown": NAME}; RC4's key as NewReport
  // takes it. Empty without language data.
  std::string ApplyStepsJson(std::string_view names, std::string_view text,
                             std::string_view key = {}) const;

 private:
  std::optional<GuessContext> guess_;
  std::string language_error_;
};

// The longest text the page takes, in UTF-8 bytes: the command line's limit.
std::size_t PageMaxTextBytes();

}  // namespace quillet
