#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// Bytes written as Python and C write them: \xHH and three-digit octal \ooo become the byte, in
// place, and with them \\ \' \" \n \r \t; a b'...' wrapper goes. Outside such a literal, RTF's
// \'hh is a byte too. The rest stays as it is (its UTF-8 bytes). Empty unless the text holds a
// \x, \' or octal escape or is such a literal.
std::optional<std::string> ByteEscapesDecode(std::string_view text);

extern const Form kByteEscapesForm;

}  // namespace quillet
