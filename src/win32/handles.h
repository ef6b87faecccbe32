#pragma once

// Windows' handles, declared as windows.h declares them but without it: windows.h renames
// functions by macro (FormatMessage becomes FormatMessageW) in every file that includes it, so
// only the .cc files of this folder include it.

struct HWND__;
struct HFONT__;
struct HMENU__;

namespace quillet::win32 {

using WindowHandle = HWND__*;
using FontHandle = HFONT__*;

}  // namespace quillet::win32
