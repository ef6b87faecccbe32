#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// MIME encoded words (=?charset?B?...?= and =?charset?Q?...?=) decoded in place as their own
// charset says: GB2312, GBK, GB18030, CP936, UTF-8, BIG5, US-ASCII or ISO-8859-1, in any case.
// White space between two encoded words goes; the rest of the UTF-8 text stays. Empty unless
// the text holds an encoded word.
std::optional<std::u16string> MimeWordsDecode(std::string_view text);

extern const Form kMimeWordsForm;

}  // namespace quillet
