#include "web/page_session.h"

#include <variant>

#include "cli/input.h"
#include "codec/utf8.h"
#include "guess/guess_json.h"

namespace quillet {

PageSession::PageSession(std::string language_data) {
  std::variant<LanguageData, std::string> language =
      LanguageData::FromBytes(std::move(language_data), LanguageData::kFileName);
  if (auto* why = std::get_if<std::string>(&language)) {
    language_error_ = std::move(*why);
  } else {
    guess_.emplace(std::move(std::get<LanguageData>(language)));
  }
}

std::string PageSession::GuessJson(std::string_view typed, std::size_t top) const {
  if (!guess_) return {};
  // The text as typed, in Unicode, as quillet-report --guess --json reads it.
  std::string text = codec::ValidUtf8(typed);
  GuessLimits limits;
  limits.top = top;
  std::vector<Candidate> candidates;
  if (!text.empty()) candidates = GuessOriginal(*guess_, text, limits);
  return quillet::GuessJson(text, typed, candidates);
}

std::size_t PageMaxTextBytes() { return kMaxTextBytes; }

}  // namespace quillet
