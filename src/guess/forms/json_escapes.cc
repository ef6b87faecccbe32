/*
 * Takes one level of doubled JSON escaping off a whole text and offers the result as one piece
 * when the text holds a doubled backslash.
 */
#include "guess/forms/json_escapes.h"

namespace quillet {

std::optional<std::string> JsonUnescapeOnce(std::string_view text) {
  if (text.find("\\\\") == std::string_view::npos) return std::nullopt;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() &&
        (text[i + 1] == '\\' || text[i + 1] == '"' || text[i + 1] == '/')) {
      // Each escape is consumed together with the character after it, so four backslashes become
      // two, and an escape such as \n passes through unchanged.
      out += text[++i];
    } else {
      out += text[i];
    }
  }
  return out;
}

namespace {

void FindJsonEscapes(std::string_view text, const GuessContext&, const GuessLimits&,
                     Pieces& pieces) {
  AddWholeIf(text, JsonUnescapeOnce(text), pieces);
}

}  // namespace

constexpr Form kJsonEscapesForm = {"JSON反转义", std::nullopt, Yields::kText, FindJsonEscapes};

}  // namespace quillet
