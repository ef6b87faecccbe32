#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// UTF-7 (RFC 2152) decoded in place, UTF-8 in and out: "+" and modified Base64 of UTF-16 high
// byte first, ended by "-" (which goes) or any other character; "+-" is "+". Empty unless the
// text holds such a run that makes whole units.
std::optional<std::string> Utf7Decode(std::string_view text);

// The modified UTF-7 of IMAP's mailbox names (RFC 3501): "&", Base64 with "," for "/", "-";
// "&-" is "&".
std::optional<std::string> ImapUtf7Decode(std::string_view text);

extern const Form kUtf7Form;
extern const Form kImapUtf7Form;

}  // namespace quillet
