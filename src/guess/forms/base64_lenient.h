#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guess/forms/form.h"
#include "guess/score/english_words.h"

namespace quillet {

// Base64 as the web writes it besides the standard form: the URL-safe alphabet ("-" and "_"),
// without "=" fill, broken into lines (a space is no Base64), or cut off (a lone last character,
// which holds no whole byte, is left out). Empty unless the whole text is Base64 of at least
// four characters, fill included.
std::optional<std::string> Base64DecodeLenient(std::string_view text);

// Whether the text is standard Base64 exactly: its alphabet, a length that is a multiple of
// four, and "=" fill only at the end; the form the report's decoder reads.
bool IsStandardBase64(std::string_view text);

// The runs of Base64 inside a text (a cookie's value, a field of a log line): at least
// kBase64PieceShortest characters of the alphabet with letters and digits or both cases, not
// hexadecimal digits alone nor an English word, that decode whole; each a piece of its bytes.
void FindBase64Runs(std::string_view text, const EnglishWords& english, std::vector<Piece>& pieces);

}  // namespace quillet
