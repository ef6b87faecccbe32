#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// HTML character references decoded in place: &#DDDD and &#xHHHH with or without ";" (two
// references to the halves of a surrogate pair make one character) and the named entities of
// HTML 4 (&amp; &nbsp; &ldquo; ...). One level at a time: &amp;#20013; becomes &#20013;. Empty
// unless the text holds a reference.
std::optional<std::u16string> HtmlReferencesDecode(std::u16string_view text);

extern const Form kHtmlReferencesForm;

}  // namespace quillet
