// What the window test asks of quillet.exe from outside, as another program on the same
// Windows sees it: whether its window is there, what its status line says, whether the guess
// window is open; and what puts its report in view for the screenshot.
//   window_probe.exe wait | status | guess | show-report WIDTH HEIGHT | close
// Prints UTF-8; exits 1 when the window is not there.

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <string>

namespace {

constexpr wchar_t kTitle[] = L"Quillet 写软件找Marrowby";

void Print(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                      nullptr, nullptr);
  utf8 += '\n';
  DWORD written;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()), &written,
            nullptr);
}

std::wstring TextOf(HWND window) {
  wchar_t text[2048] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 5000,
                      nullptr);
  return text;
}

// The window's child of that class, the nth of them.
HWND ChildOf(HWND window, const wchar_t* kind, int nth = 0) {
  HWND child = nullptr;
  for (int k = 0; k <= nth; ++k) {
    child = FindWindowExW(window, child, kind, nullptr);
    if (child == nullptr) return nullptr;
  }
  return child;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring what = argc > 1 ? argv[1] : L"";
  HWND window = nullptr;
  for (int tries = 0; tries < (what == L"wait" ? 300 : 1) && window == nullptr; ++tries) {
    window = FindWindowW(L"QuilletMainWindow", kTitle);
    if (window == nullptr) Sleep(100);
  }
  if (window == nullptr) return 1;
  if (what == L"status") {
    // The label, then the status line: the window's static controls in their order.
    Print(TextOf(ChildOf(window, L"Static", 1)));
  } else if (what == L"guess") {
    const HWND guess = FindWindowW(L"QuilletGuessWindow", nullptr);
    Print(guess != nullptr && IsWindowVisible(guess) ? L"open" : L"closed");
    if (guess != nullptr) Print(TextOf(ChildOf(guess, L"Static", 0)));
  } else if (what == L"close") {
    PostMessageW(window, WM_CLOSE, 0, 0);
  } else if (what == L"show-report" && argc > 3) {
    SetWindowPos(window, nullptr, 0, 0, _wtoi(argv[2]), _wtoi(argv[3]),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(ChildOf(window, L"RICHEDIT50W"), WM_VSCROLL, SB_TOP, 0);
  }
  return 0;
}
