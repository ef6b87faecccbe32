#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// The text written back as GBK bytes (every character GBK has, one past ASCII at least): what
// a page shows when it reads UTF-8 or BIG5 as GBK. A U+FFFD stands for bytes GBK rejected, as
// "?" does where a decoder replaced them: the repair reads both as lost bytes; at the end it
// stands for the last bytes, cut off.
std::optional<std::string> GbkBytes(std::string_view text);

// The bytes of a text shown as GBK, read as what they were: UTF-8 (the report's Utf8到Ansi) or
// BIG5 (BIG5到繁体, BIG5到简体).
extern const Form kGbkBytesForm;

}  // namespace quillet
