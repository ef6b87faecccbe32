#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The punycode labels of domain names ("xn--fiq228c") decoded in place (RFC 3492), UTF-8 in
// and out. Empty unless the text holds a label that decodes.
std::optional<std::string> PunycodeDecode(std::string_view text);

}  // namespace quillet
