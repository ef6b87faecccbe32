#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// Below windows.h, which it needs.
#include <richedit.h>

#include <algorithm>

#include "guess/view/window_layout.h"
#include "win32/result_box.h"

namespace quillet::win32 {
namespace {

void Select(HWND box, LONG from, LONG to) {
  CHARRANGE range{from, to};
  SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

}  // namespace

ResultBox::ResultBox(WindowHandle parent, int id, const std::wstring& text) {
  // RichEdit 4.1 and later (msftedit.dll), in every Windows since XP SP1 and in Wine.
  LoadLibraryW(L"msftedit.dll");
  box_ = CreateWindowExW(WS_EX_CLIENTEDGE, MSFTEDIT_CLASS, L"",
                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE |
                             ES_READONLY | ES_NOHIDESEL | ES_SAVESEL | ES_DISABLENOSCROLL,
                         0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
  // No limit: a report is some thirty times its text.
  SendMessageW(box_, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
  SendMessageW(box_, EM_SETBKGNDCOLOR, 0, RGB(0xFF, 0xFF, 0xFF));
  Set(text);
}

void ResultBox::Set(const std::wstring& text) {
  SETTEXTEX how{ST_DEFAULT, 1200};  // UTF-16, undo emptied
  SendMessageW(box_, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how),
               reinterpret_cast<LPARAM>(text.c_str()));
  // The ground of all of it white, so that no mark of the text before is left.
  Mark({});
}

void ResultBox::Append(const std::wstring& text) {
  Select(box_, -1, -1);
  // wParam FALSE: the insertion is not undoable.
  SendMessageW(box_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageW(box_, EM_SCROLLCARET, 0, 0);
}

void ResultBox::Mark(const std::vector<BoxStretch>& stretches) {
  CHARRANGE kept{};
  SendMessageW(box_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&kept));
  // Marking selects what it marks: the box must not scroll with it.
  SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
  POINT scrolled{};
  SendMessageW(box_, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scrolled));
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_BACKCOLOR;
  format.dwEffects = 0;
  format.crBackColor = RGB(0xFF, 0xFF, 0xFF);
  Select(box_, 0, -1);
  SendMessageW(box_, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  format.crBackColor = RGB(kMarkColor >> 16, kMarkColor >> 8 & 0xFF, kMarkColor & 0xFF);
  for (const BoxStretch& stretch : stretches) {
    Select(box_, stretch.start, stretch.start + stretch.length);
    SendMessageW(box_, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  }
  SendMessageW(box_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&kept));
  SendMessageW(box_, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scrolled));
  SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(box_, nullptr, TRUE);
}

std::wstring ResultBox::Text() const {
  GETTEXTLENGTHEX length_of{GTL_DEFAULT | GTL_USECRLF | GTL_PRECISE, 1200};
  const auto length = static_cast<std::size_t>(
      SendMessageW(box_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length_of), 0));
  std::wstring text(length + 1, L'\0');
  GETTEXTEX how{static_cast<DWORD>((length + 1) * sizeof(wchar_t)), GT_USECRLF, 1200, nullptr,
                nullptr};
  const auto got = static_cast<std::size_t>(SendMessageW(
      box_, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&how), reinterpret_cast<LPARAM>(text.data())));
  text.resize(std::min(got, length));
  return text;
}

std::wstring ResultBox::Selection() const {
  CHARRANGE range{};
  SendMessageW(box_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  if (range.cpMax <= range.cpMin) return {};
  std::wstring text(static_cast<std::size_t>(range.cpMax - range.cpMin) + 1, L'\0');
  const auto got = static_cast<std::size_t>(
      SendMessageW(box_, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data())));
  text.resize(std::min(got, text.size() - 1));
  // A paragraph ends in CR in the box.
  for (wchar_t& c : text) {
    if (c == L'\r') c = L'\n';
  }
  return text;
}

}  // namespace quillet::win32
