#include "guess/forms/form_encoding.h"

#include <cctype>

#include "guess/forms/percent_decoding.h"

namespace quillet {
namespace {

// Form encoding writes a space as "+", so a text in that form holds none; and its "+" stands
// between words ("a+b", not "1+1").
bool JoinsWords(std::string_view text) {
  const auto word = [](char c) {
    return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c));
  };
  for (std::size_t at = text.find('+'); at != std::string_view::npos; at = text.find('+', at + 1)) {
    if (at > 0 && at + 1 < text.size() && word(text[at - 1]) && word(text[at + 1])) return true;
  }
  return false;
}

void FindFormEncoding(std::string_view text, const GuessContext&, const GuessLimits&,
                      Pieces& pieces) {
  if (text.find('+') == std::string_view::npos ||
      text.find_first_of(" \t\r\n") != std::string_view::npos) {
    return;
  }
  if (text.find('%') == std::string_view::npos && !JoinsWords(text)) return;
  FindPercentRuns(text, true, pieces);
}

}  // namespace

constexpr Form kFormEncodingForm = {"表单解码", std::nullopt, Yields::kBytes, FindFormEncoding};

}  // namespace quillet
