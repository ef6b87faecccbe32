#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "guess/score/english_words.h"

namespace quillet {

// Marks the bytes of a text that still look encoded: escapes (%XX, %uXXXX, &#...;, &name;,
// \uXXXX, \xXX, octal, =XX and soft line breaks, MIME words), runs of the Base64 or hexadecimal
// alphabet, RC4 lists, the b'' of a Python bytes literal, bytes written out as numbers and hex
// dumps.
// marks[i] is true for each such byte of the UTF-8 text. Only ASCII is marked.
// A run of the Base64 alphabet that is an English word of english is no encoding.
std::vector<bool> EncodedBytes(std::string_view text, const EnglishWords& english);

// Marks the ASCII bytes of the URLs in a UTF-8 text: from a scheme's "://" (or "www.") to the
// white space, quote or angle bracket that ends the address.
std::vector<bool> UrlBytes(std::string_view text);

}  // namespace quillet
