#pragma once

#include <string_view>

#include "win32/handles.h"

namespace quillet::win32 {

// Puts text (UTF-8) on the clipboard as Unicode text, each line break as CR LF as Windows has
// them. False when the clipboard could not be had.
bool CopyToClipboard(WindowHandle owner, std::string_view utf8);

}  // namespace quillet::win32
