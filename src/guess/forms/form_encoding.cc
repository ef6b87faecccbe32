#include "guess/forms/form_encoding.h"

#include <algorithm>
#include <cctype>

#include "guess/context/guess_context.h"
#include "guess/forms/percent_decoding.h"

namespace quillet {
namespace {

// Form encoding writes a space as "+", so a text in that form holds none; and its "+" stands
// between words ("a+b", not "1+1"): at least half of what it joins is a word, English or past
// ASCII.
bool JoinsWords(std::string_view text, const EnglishWords& english) {
  std::size_t parts = 0, words = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('+', start), text.size());
    const std::string_view part = text.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;  // "++": spaces in a row
    ++parts;
    const bool letters = !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
      return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
    words += (letters && english.Contains(part)) ||
             std::any_of(part.begin(), part.end(),
                         [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  }
  return parts >= 2 && words * 2 >= parts;
}

void FindFormEncoding(std::string_view text, const GuessContext& context, const GuessLimits&,
                      Pieces& pieces) {
  if (text.find('+') == std::string_view::npos ||
      text.find_first_of(" \t\r\n") != std::string_view::npos) {
    return;
  }
  // Base64 joins letters with "+" too: without an escape, the parts must be words.
  if (text.find('%') == std::string_view::npos && !JoinsWords(text, context.Language().English())) {
    return;
  }
  FindPercentRuns(text, true, pieces);
}

}  // namespace

constexpr Form kFormEncodingForm = {"表单解码", std::nullopt, Yields::kBytes, FindFormEncoding};

}  // namespace quillet
