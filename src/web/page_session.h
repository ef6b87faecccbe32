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

  PageReport NewReport() const { return PageReport(guess_ ? &guess_->Language() : nullptr); }

  // The guess of a typed text (UTF-8) as quillet-report --guess --json writes it, one line; the
  // best top candidates. Empty when there is no language data.
  std::string GuessJson(std::string_view typed, std::size_t top) const;

 private:
  std::optional<GuessContext> guess_;
  std::string language_error_;
};

// The longest text the page takes, in UTF-8 bytes: the command line's limit.
std::size_t PageMaxTextBytes();

}  // namespace quillet
