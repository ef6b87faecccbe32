/*
 * Offers the whole trimmed text, with its line breaks removed, as one piece when it is Base64 that
 * only the lenient decoder reads: URL-safe, without fill, or cut off.
 */
#include "guess/forms/base64_url.h"

#include "guess/forms/base64_lenient.h"

namespace quillet {
namespace {

void FindBase64Url(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  std::size_t start;
  const std::string_view trimmed = Trimmed(text, start);
  std::string compact(trimmed);
  std::erase_if(compact, [](char c) { return c == '\r' || c == '\n'; });
  // Standard Base64 is left to kBase64Form, so a text is never decoded by both forms.
  if (IsStandardBase64(compact)) return;  // the report's decoder has it
  if (std::optional<std::string> bytes = Base64DecodeLenient(compact)) {
    pieces.push_back({start, start + trimmed.size(), std::move(*bytes)});
  }
}

}  // namespace

constexpr Form kBase64UrlForm = {"BASE64URL解码", std::nullopt, Yields::kBytes, FindBase64Url};

}  // namespace quillet
