#include "guess/forms/punycode.h"

namespace quillet {

// Built without libidn2 (the WebAssembly builds): no label decodes.
std::optional<std::string> PunycodeDecode(std::string_view /*text*/) { return std::nullopt; }

}  // namespace quillet
