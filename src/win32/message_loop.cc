/*
 * Filters every message through the program's Ctrl+letter shortcuts and the windows registered as
 * dialogs before the usual translation and dispatch. Run waits for messages, while HandleWaiting
 * only drains those already queued, and both go through Translate, so keys work the same inside a
 * run's nested pumping.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>

#include "win32/message_loop.h"

namespace quillet::win32 {

MessageLoop::~MessageLoop() = default;

void MessageLoop::AddDialog(WindowHandle window) { dialogs_.push_back(window); }

void MessageLoop::RemoveDialog(WindowHandle window) {
  dialogs_.erase(std::remove(dialogs_.begin(), dialogs_.end(), window), dialogs_.end());
}

void MessageLoop::AddShortcut(WindowHandle window, char letter, int command) {
  shortcuts_.push_back({window, letter, command});
}

bool MessageLoop::Translate(const void* message) const {
  const MSG& msg = *static_cast<const MSG*>(message);
  // Only Ctrl without Alt counts, so Ctrl+Alt (AltGr) keys still type. wParam is the virtual-key
  // code, which for a letter key is its uppercase letter.
  if (msg.message == WM_KEYDOWN && (GetKeyState(VK_CONTROL) & 0x8000) != 0 &&
      (GetKeyState(VK_MENU) & 0x8000) == 0) {
    for (const Shortcut& shortcut : shortcuts_) {
      if (msg.wParam == static_cast<WPARAM>(shortcut.letter) && IsWindow(shortcut.window)) {
        // The first matching shortcut wins.
        SendMessageW(shortcut.window, WM_COMMAND, MAKEWPARAM(shortcut.command, 1), 0);
        return true;
      }
    }
  }
  for (const WindowHandle dialog : dialogs_) {
    if (IsWindow(dialog) && IsDialogMessageW(dialog, const_cast<MSG*>(&msg))) return true;
  }
  return false;
}

bool MessageLoop::HandleWaiting() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // PeekMessageW removed the WM_QUIT, so it is posted again for Run's GetMessageW.
      PostQuitMessage(static_cast<int>(msg.wParam));  // for Run, which ends the program
      return false;
    }
    if (!Translate(&msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return true;
}

int MessageLoop::Run() {
  MSG msg;
  // GetMessageW returns 0 for WM_QUIT and -1 on error.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (!Translate(&msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace quillet::win32
