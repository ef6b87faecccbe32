#pragma once

// What the windows of this folder do alike with Windows: their class, the object a window
// belongs to, their child controls, a control's text and the line breaks an edit box wants.
// For this folder's .cc files, which include windows.h first (handles.h says why no header
// does).

#include <windows.h>

#include <string>
#include <string_view>

#include "win32/wide_strings.h"

namespace quillet::win32 {

// The class name with procedure, the dialog face's colour, the arrow and the program's icon;
// class_style as RegisterClassExW takes it. A second registration of a name fails harmlessly.
inline void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, UINT class_style = 0) {
  WNDCLASSEXW kind{};
  kind.cbSize = sizeof kind;
  kind.style = class_style;
  kind.lpfnWndProc = procedure;
  kind.hInstance = GetModuleHandleW(nullptr);
  kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  kind.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  kind.lpszClassName = name;
  kind.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  RegisterClassExW(&kind);
}

// The object the window was created for (CreateWindowExW's last argument), kept in its user
// data from WM_NCCREATE on; null for the messages before it.
template <typename Owner>
Owner* OwnerOf(HWND window, UINT message, LPARAM l) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(l);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// A visible child control of parent, placed later by its window's layout.
inline HWND Child(HWND parent, const wchar_t* kind, const std::wstring& text, DWORD style, int id,
                  DWORD extended_style = 0) {
  return CreateWindowExW(extended_style, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                         0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

inline std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// An edit box, and the clipboard, want CR LF for their line breaks.
inline std::wstring WithCrLf(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == L'\n' && (k == 0 || text[k - 1] != L'\r')) out += L'\r';
    out += text[k];
  }
  return out;
}

// What a one-line text shows at most: a screenful.
inline constexpr std::size_t kMostShownCharacters = 1000;

// A text on one line, a line break as "⏎", cut to what a screen holds.
inline std::wstring OneLine(const std::string& text) {
  std::wstring line = Wide(text.substr(0, kMostShownCharacters * 4));
  if (line.size() > kMostShownCharacters) line.resize(kMostShownCharacters);
  std::wstring shown;
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (line[k] == L'\r' && k + 1 < line.size() && line[k + 1] == L'\n') continue;
    shown += line[k] == L'\n' ? std::wstring(L" \u23CE ") : std::wstring(1, line[k]);
  }
  return shown;
}

}  // namespace quillet::win32
