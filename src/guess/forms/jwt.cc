/*
 * Recognises a JSON Web Token and rewrites it with its header and payload decoded. FindJwt trims
 * the text and requires the "eyJ" start, and JwtDecode splits the token on exactly two dots.
 * JsonObject decodes each of the first two parts leniently from Base64 and accepts only valid
 * UTF-8 that starts with '{' and ends with '}'.
 */
#include "guess/forms/jwt.h"

#include "codec/utf8.h"
#include "guess/forms/base64_lenient.h"

namespace quillet {
namespace {

std::optional<std::string> JsonObject(std::string_view part) {
  if (part.size() < 4) return std::nullopt;
  std::optional<std::string> json = Base64DecodeLenient(part);
  if (!json || json->size() < 2 || json->front() != '{' || json->back() != '}' ||
      !codec::IsValidUtf8(*json)) {
    return std::nullopt;
  }
  return json;
}

}  // namespace

std::optional<std::string> JwtDecode(std::string_view text) {
  const std::size_t first = text.find('.');
  const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
  // A token must have exactly two dots: none, one, or three or more reject it. The signature after
  // the second dot may be empty.
  if (second == std::string_view::npos || text.find('.', second + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::string> header = JsonObject(text.substr(0, first));
  const std::optional<std::string> payload = JsonObject(text.substr(first + 1, second - first - 1));
  if (!header || !payload) return std::nullopt;
  // The signature is copied as it stands, without decoding.
  return *header + "." + *payload + "." + std::string(text.substr(second + 1));
}

namespace {

void FindJwt(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  std::size_t start;
  const std::string_view trimmed = Trimmed(text, start);
  if (!trimmed.starts_with("eyJ")) return;  // "{" and a quote, as every header begins
  if (std::optional<std::string> json = JwtDecode(trimmed)) {
    pieces.push_back({start, start + trimmed.size(), std::move(*json)});
  }
}

}  // namespace

constexpr Form kJwtForm = {"JWT解码", std::nullopt, Yields::kText, FindJwt};

}  // namespace quillet
