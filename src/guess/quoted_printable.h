#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// Quoted-printable: =XX in either case becomes its byte and "=" at a line's end (a soft line
// break) goes; the rest stays. Empty unless the text holds an =XX escape or a soft line break.
std::optional<std::string> QuotedPrintableDecode(std::string_view text);

}  // namespace quillet
