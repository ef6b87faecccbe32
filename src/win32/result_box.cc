#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// Below windows.h, which it needs.
#include <richedit.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "guess/view/window_layout.h"
#include "win32/result_box.h"

namespace quillet::win32 {
namespace {

void Select(HWND box, LONG from, LONG to) {
  CHARRANGE range{from, to};
  SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

// The text as RTF, the stretches (in the box's units: a CR LF, a CR or an LF one) in the label's
// colour and bold, the rest black; each line break a paragraph, as the box makes of them.
std::string AsRtf(const std::wstring& text, const std::vector<BoxStretch>& labels) {
  std::string rtf = "{\\rtf1\\ansi{\\colortbl ;\\red0\\green0\\blue0;\\red" +
                    std::to_string(kLabelColor >> 16) + "\\green" +
                    std::to_string(kLabelColor >> 8 & 0xFF) + "\\blue" +
                    std::to_string(kLabelColor & 0xFF) + ";}\\b0\\cf1 ";
  rtf.reserve(rtf.size() + text.size() * 2);
  std::size_t next_label = 0;
  bool in_label = false;
  int unit = 0;
  for (std::size_t at = 0; at < text.size(); ++at, ++unit) {
    while (next_label < labels.size() &&
           labels[next_label].start + labels[next_label].length <= unit) {
      ++next_label;
    }
    const bool label = next_label < labels.size() && labels[next_label].start <= unit;
    if (label != in_label) {
      rtf += label ? "\\b\\cf2 " : "\\b0\\cf1 ";
      in_label = label;
    }
    const wchar_t c = text[at];
    if (c == L'\r' || c == L'\n') {
      if (c == L'\r' && at + 1 < text.size() && text[at + 1] == L'\n') ++at;
      rtf += "\\par\n";
    } else if (c == L'\t') {
      rtf += "\\tab ";
    } else if (c == L'\\' || c == L'{' || c == L'}') {
      rtf += '\\';
      rtf += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      rtf += static_cast<char>(c);
    } else {
      // RTF's \u takes a signed 16-bit number, and a character to show where it is not read.
      rtf += "\\u" + std::to_string(static_cast<std::int16_t>(c)) + "?";
    }
  }
  rtf += "}";
  return rtf;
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
  // The ground of all of it white and the text black, so that no mark or label of the text
  // before is left.
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_BACKCOLOR | CFM_COLOR | CFM_BOLD;
  format.crBackColor = RGB(0xFF, 0xFF, 0xFF);
  format.crTextColor = RGB(0, 0, 0);
  SendMessageW(box_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  Select(box_, 0, 0);
  SendMessageW(box_, WM_VSCROLL, SB_TOP, 0);
}

void ResultBox::Append(const std::wstring& text, const std::vector<BoxStretch>& labels) {
  CHARRANGE kept{};
  SendMessageW(box_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&kept));
  POINT scrolled{};
  SendMessageW(box_, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scrolled));
  SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
  Select(box_, -1, -1);
  // One insertion that carries its looks: formatting the labels afterwards has RichEdit lay the
  // box out anew each time, and so does inserting piece by piece (a report of 3,000 characters
  // under Wine: 3.9 s and 6.5 s; as one insertion of RTF 2.1 s, the bare text 1.7 s).
  std::string rtf = AsRtf(text, labels);
  EDITSTREAM stream{};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf);
  stream.pfnCallback = [](DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) -> DWORD {
    auto* rest = reinterpret_cast<std::string*>(cookie);
    const auto size = std::min<std::size_t>(rest->size(), static_cast<std::size_t>(wanted));
    std::copy_n(rest->data(), size, buffer);
    rest->erase(0, size);
    *given = static_cast<LONG>(size);
    return 0;
  };
  SendMessageW(box_, EM_STREAMIN, SF_RTF | SFF_SELECTION, reinterpret_cast<LPARAM>(&stream));
  SendMessageW(box_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&kept));
  SendMessageW(box_, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scrolled));
  SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(box_, nullptr, TRUE);
}

int ResultBox::Length() const {
  GETTEXTLENGTHEX length_of{GTL_DEFAULT | GTL_PRECISE, 1200};
  return static_cast<int>(
      SendMessageW(box_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length_of), 0));
}

bool ResultBox::EndInView() const {
  RECT client;
  GetClientRect(box_, &client);
  POINTL at{};
  SendMessageW(box_, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), Length());
  return at.y < client.bottom;
}

int ResultBox::PlaceAt(int x, int y) const {
  POINTL at{x, y};
  return static_cast<int>(SendMessageW(box_, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&at)));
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
