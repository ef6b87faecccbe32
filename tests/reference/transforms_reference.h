#pragma once

// The straightforward first versions of the transforms that were made faster, kept as the
// reference the fast ones must match byte for byte.

#include <cstdint>

#include "text/values.h"

namespace quillet::reference {

Text Base64Encode(const ByteString& data);
ByteString Base64Decode(Text& text);  // PumpEvents once per group, as the fast one

// The key schedule and HexToInt were never changed: these use the transforms' own.
ByteString Rc4XorStream(ByteArray& state, const ByteString& data);
Text Rc4Encrypt(const Text& text, const Text& key);
Text Rc4Decrypt(Text& text, const Text& key);

}  // namespace quillet::reference
