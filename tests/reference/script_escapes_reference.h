#pragma once

// The escape rows as they first ran: a script control started for every call, with the
// statement compiled and its function run by the engine itself.

#include <optional>
#include <string>
#include <string_view>

#include "text/values.h"
#include "transforms/script_escapes.h"

namespace quillet::reference {

// What xx returns, U+0000 and all, when the rows' statement runs on a control of class
// prog_id; nothing when the class is unknown or the statement fails.
std::optional<std::u16string> RunStatement(std::u16string_view prog_id, std::u16string_view body,
                                           script_escapes::Function function);

// The same as an engine for the rows' steps.
std::u16string RunOnScriptControl(std::u16string_view prog_id, std::u16string_view body,
                                  script_escapes::Function function);

Text AnsiToUcs2(const Text& text, std::u16string_view prog_id = kScriptControlProgId);
Text Ucs2ToAnsi(const Text& text, std::u16string_view prog_id = kScriptControlProgId);

}  // namespace quillet::reference
