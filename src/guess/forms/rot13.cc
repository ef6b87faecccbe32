#include "guess/forms/rot13.h"

#include "guess/context/guess_context.h"
#include "guess/forms/tuning.h"

namespace quillet {

std::string Rot13(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
  }
  return out;
}

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The letters of the text's words that are English.
std::size_t EnglishLetters(std::string_view text, const EnglishWords& english) {
  std::size_t letters = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsLetter(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsLetter(text[end])) ++end;
    if (english.Contains(text.substr(i, end - i))) letters += end - i;
    i = end;
  }
  return letters;
}

// The cipher keeps words words: a text of letters whose rotation holds English where the text
// itself holds less.
void FindRot13(std::string_view text, const GuessContext& context, const GuessLimits&,
               Pieces& pieces) {
  std::size_t letters = 0;
  for (const char c : text) letters += IsLetter(c);
  if (letters < tuning::kRot13Letters || letters * 2 < text.size()) return;
  std::string rotated = Rot13(text);
  const EnglishWords& english = context.Language().English();
  const std::size_t after = EnglishLetters(rotated, english);
  if (after * 2 >= letters && after > EnglishLetters(text, english)) {
    AddWhole(text, std::move(rotated), pieces);
  }
}

}  // namespace

constexpr Form kRot13Form = {"ROT13解码", std::nullopt, Yields::kText, FindRot13};

}  // namespace quillet
