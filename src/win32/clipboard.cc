/*
 * Puts UTF-8 text on the Windows clipboard as a null-terminated wide string in global memory, with
 * each line break as CR LF.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <cstring>
#include <string>

#include "win32/clipboard.h"
#include "win32/wide_strings.h"
#include "win32/window_parts.h"

namespace quillet::win32 {

bool CopyToClipboard(WindowHandle owner, std::string_view utf8) {
  const std::wstring text = WithCrLf(Wide(utf8));
  if (!OpenClipboard(owner)) return false;
  // Emptying the clipboard while it is open also makes owner the clipboard's owner.
  EmptyClipboard();
  // Adds one character for the terminating null that CF_UNICODETEXT needs; "ab" takes (2+1)·2 = 6
  // bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool done = false;
  if (memory != nullptr) {
    if (void* place = GlobalLock(memory)) {
      std::memcpy(place, text.c_str(), bytes);
      GlobalUnlock(memory);
      done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    }
    if (!done) GlobalFree(memory);  // the clipboard owns it once it took it
  }
  // Reached on every path once OpenClipboard has succeeded, so the clipboard is never left open.
  CloseClipboard();
  return done;
}

}  // namespace quillet::win32
