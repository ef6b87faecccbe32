/*
 * Holds the guess context built from the language data and serves the page's three requests: a new
 * report, a guess as JSON, and named steps applied to a text as JSON. The constructor keeps either
 * the context or the parser's reason for refusing the data. Each later method checks guess_ first,
 * so bad data gives reports with no rows marked and empty guess and step replies. A key typed in
 * UTF-8 is turned into GBK before it reaches RC4 on every path.
 */
#include "web/page_session.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "cli/input.h"
#include "codec/utf8.h"
#include "guess/guess_json.h"
#include "guess/search/apply_steps.h"
#include "guess/view/guess_words.h"
#include "platform/edge_encoding.h"
#include "report/report_json.h"

namespace quillet {
namespace {

// The text as the guess reads it: as typed, in Unicode, or the GBK bytes read as GBK, as
// quillet-report --guess reads it.
std::string GuessedText(std::string_view text, PageEncoding encoding) {
  // The GBK branch decodes the bytes just as PageReport::Run does for its marker, so the guess and
  // the marks read the same text.
  return encoding == PageEncoding::kGbk ? Utf8FromGbk(Text(text)) : codec::ValidUtf8(text);
}

}  // namespace

PageSession::PageSession(std::string language_data) {
  std::variant<LanguageData, std::string> language =
      LanguageData::FromBytes(std::move(language_data), LanguageData::kFileName);
  // FromBytes yields either the data or a message. On a message, guess_ stays empty and
  // LanguageError returns the message.
  if (auto* why = std::get_if<std::string>(&language)) {
    language_error_ = std::move(*why);
  } else {
    guess_.emplace(std::move(std::get<LanguageData>(language)));
  }
}

PageReport PageSession::NewReport(std::string_view key) const {
  // With an empty key, the standard rows are copied into a vector the PageReport owns. Otherwise
  // the rows are built for the key after it is turned into GBK.
  return PageReport(
      guess_ ? &guess_->Language() : nullptr,
      key.empty() ? std::vector<ReportRow>(StandardReportRows().begin(), StandardReportRows().end())
                  : ReportRowsWithRc4Key(GbkFromUtf8(key)));
}

std::string PageSession::PageGuessJson(std::string_view input, PageEncoding encoding,
                                       std::string_view key, std::size_t top) const {
  // An empty string, not JSON, tells the page that no language data is loaded.
  if (!guess_) return {};
  const std::string text = GuessedText(input, encoding);
  GuessLimits limits;
  limits.top = top;
  limits.rc4_key = std::string(GbkFromUtf8(key).View());
  std::vector<Candidate> candidates;
  // Empty text skips the search and leaves candidates empty, yet AnswerOf and GuessSummary still
  // run, so the reply still carries a summary.
  if (!text.empty()) candidates = GuessOriginal(*guess_, text, limits);
  const std::optional<std::size_t> answer = AnswerOf(*guess_, text, candidates);
  std::string guess = quillet::GuessJson(text, input, candidates);
  guess.pop_back();  // its line end
  // With answer 2 the reply reads {"answer":2,"summary":"…","guess":{…}}; with no answer it reads
  // "answer":null.
  return "{\"answer\":" + (answer ? std::to_string(*answer) : std::string("null")) +
         ",\"summary\":" + JsonUtf8String(GuessSummary(*guess_, text, candidates)) +
         ",\"guess\":" + guess + "}";
}

std::string PageSession::ApplyStepsJson(std::string_view names, std::string_view text,
                                        std::string_view key) const {
  if (!guess_) return {};
  std::vector<std::string> steps;
  // Splits names on line breaks. The test uses <= so that a last name with no line break after it
  // is taken, and empty lines are skipped by end > begin. For "a\n\nb", the loop takes "a" at 0–1,
  // skips the empty span at 2, takes "b" at 3–4, and stops at begin 5. An empty names gives no
  // steps.
  for (std::size_t begin = 0; begin <= names.size();) {
    const std::size_t end = std::min(names.find('\n', begin), names.size());
    if (end > begin) steps.emplace_back(names.substr(begin, end - begin));
    begin = end + 1;
  }
  std::string unknown;
  // On failure, Named returns nothing and writes the name it did not recognise into unknown, which
  // the reply then carries.
  const std::optional<StepChain> chain = StepChain::Named(steps, &unknown);
  if (!chain) return "{\"unknown\":" + JsonUtf8String(unknown) + "}";
  GuessLimits limits;
  limits.rc4_key = std::string(GbkFromUtf8(key).View());
  // The new text passes through ValidUtf8, as typed text does in GuessedText.
  return "{\"result\":" + JsonUtf8String(chain->Apply(*guess_, codec::ValidUtf8(text), limits)) +
         "}";
}

std::size_t PageMaxTextBytes() { return kMaxTextBytes; }

}  // namespace quillet
