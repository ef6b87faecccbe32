#pragma once

// Bytes written out as numbers, read back: a whole text that is one run (with what frames it:
// "<Buffer", "X'", "new byte[] {"), a hex dump, or runs inside other text, decoded in place.

#include <optional>
#include <string>
#include <string_view>

#include "guess/bytes/notation.h"
#include "guess/forms/form.h"

namespace quillet {

// The bytes of a text that is nothing but one run in radix (framing and white space around it
// included); empty otherwise.
std::optional<std::string> NotatedBytesDecode(std::string_view text, ByteRadix radix);

extern const Form kHexadecimalForm;
extern const Form kDecimalBytesForm;
extern const Form kBinaryBytesForm;

}  // namespace quillet
