#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "guess/english_words.h"

namespace quillet {

// Marks the bytes of a text that still look encoded: escapes (%XX, %uXXXX, &#...;, &name;,
// \uXXXX, \xXX, octal, =XX and soft line breaks, MIME words), runs of the Base64 or hexadecimal
// alphabet, RC4 lists, the b'' of a Python bytes literal.
// marks[i] is true for each such byte. Only ASCII is marked; two-byte characters are skipped
// whole.
// A run of the Base64 alphabet that is an English word of english is no encoding.
std::vector<bool> EncodedBytes(std::string_view text, const EnglishWords& english);

}  // namespace quillet
