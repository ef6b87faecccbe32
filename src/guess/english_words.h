#pragma once

#include <string_view>

namespace quillet {

// Whether an ASCII word is English, as the en_US dictionary of Hunspell (Debian's
// hunspell-en-us) knows it, capitalised or not. Loaded once; without the dictionary no word is
// known.
bool IsEnglishWord(std::string_view word);

}  // namespace quillet
