#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// Base64 as the web writes it besides the standard form: the URL-safe alphabet ("-" and "_"),
// without "=" fill, broken into lines (a space is no Base64). Empty unless the whole text is Base64
// of at least four characters, fill included.
std::optional<std::string> Base64DecodeLenient(std::string_view text);

// Whether the text is standard Base64 exactly: its alphabet, a length that is a multiple of
// four, and "=" fill only at the end; the form the report's decoder reads.
bool IsStandardBase64(std::string_view text);

}  // namespace quillet
