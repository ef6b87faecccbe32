/*
 * A Win32 window that shows one text either as text or as a hex dump of its bytes, with buttons to
 * switch views, copy, save and hide. The constructor registers the class, builds the window and
 * its children at the owner's DPI, and adds the window to the message loop as a dialog so dialog
 * keys such as Escape reach it. Show stores the text and bytes and resets to the text view.
 * ShowTheText redraws from those stored copies, so Turn only flips hex_. WM_DESTROY clears
 * window_, which Show, Visible and the destructor check.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// Below windows.h, which they need.
#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>

#include "guess/view/window_hex.h"
#include "guess/view/window_texts.h"
#include "win32/clipboard.h"
#include "win32/content_window.h"
#include "win32/dpi.h"
#include "win32/wide_strings.h"
#include "win32/window_parts.h"

namespace quillet::win32 {
namespace {

constexpr wchar_t kClassName[] = L"QuilletContentWindow";
// Past IDOK and IDCANCEL, which a dialog's keys send.
enum Id : int { kBoxId = 100, kTurnId, kCopyId, kSaveId, kCloseId };
// The designed sizes, at 96 dots per inch.
constexpr int kWidth = 640;
constexpr int kHeight = 420;
constexpr int kMargin = 8;
constexpr int kButtonHeight = 26;
constexpr int kButtonWidth = 80;
constexpr int kFontPixels = 12;
constexpr int kBoxFontPixels = 14;

}  // namespace

struct ContentWindow::Messages {
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    // Messages that arrive before OwnerOf can find the object get default handling.
    auto* self = OwnerOf<ContentWindow>(window, message, l);
    if (self == nullptr) return DefWindowProcW(window, message, w, l);
    switch (message) {
      case WM_SIZE:
        self->LayOut();
        return 0;
      // Closing only hides the window, so the next Show reuses it along with its fonts.
      case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        return 0;
      case WM_COMMAND:
        switch (LOWORD(w)) {
          case IDCANCEL:
          case kCloseId:
            ShowWindow(window, SW_HIDE);
            return 0;
          case kTurnId:
            self->Turn();
            return 0;
          case kCopyId:
            // Copies what the box holds right now: the dump in hex view, the text otherwise.
            CopyToClipboard(window, Utf8(self->Shown()));
            return 0;
          case kSaveId:
            self->Save();
            return 0;
        }
        break;
      case WM_DESTROY:  // with its owner
        // Clearing window_ keeps the destructor from destroying the window a second time and makes
        // Show and Visible see that it is gone.
        self->loop_.RemoveDialog(window);
        self->window_ = nullptr;
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
  }
};

ContentWindow::ContentWindow(WindowHandle owner, MessageLoop& loop) : loop_(loop) {
  RegisterWindowClass(kClassName, &Messages::Procedure);
  dpi_ = DpiOf(owner);
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  const Frame frame = FrameAround(Scaled(kWidth, dpi_), Scaled(kHeight, dpi_), style, 0, dpi_);
  // Passing this as the creation parameter is what lets OwnerOf route later messages to this
  // object.
  window_ = CreateWindowExW(0, kClassName, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, frame.width,
                            frame.height, owner, nullptr, GetModuleHandleW(nullptr), this);
  box_ = Child(window_, WC_EDITW, L"",
               WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, kBoxId,
               WS_EX_CLIENTEDGE);
  // A limit of 0 lifts the edit control's default text limit to the largest it allows, so long
  // results are not cut off.
  SendMessageW(box_, EM_LIMITTEXT, 0, 0);
  turn_button_ = Child(window_, WC_BUTTONW, Wide(window_texts::kHexTab), WS_TABSTOP, kTurnId);
  copy_button_ = Child(window_, WC_BUTTONW, Wide(window_texts::kCopyText), WS_TABSTOP, kCopyId);
  save_button_ = Child(window_, WC_BUTTONW, Wide(window_texts::kSave), WS_TABSTOP, kSaveId);
  close_button_ = Child(window_, WC_BUTTONW, Wide(window_texts::kClose), WS_TABSTOP, kCloseId);
  font_ = MakeFont(kFontPixels, dpi_);
  // A fixed-pitch face keeps the hex dump's columns lined up.
  fixed_font_ = CreateFontW(-Scaled(kBoxFontPixels, dpi_), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            CLEARTYPE_QUALITY, FIXED_PITCH | FF_MODERN, L"Consolas");
  // The box is left out of this loop because its font changes with the view in ShowTheText.
  for (HWND control : {turn_button_, copy_button_, save_button_, close_button_}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  }
  loop_.AddDialog(window_);
  // Called here because any WM_SIZE sent during creation came before the children existed.
  LayOut();
}

ContentWindow::~ContentWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  // The fonts are deleted only after the window is destroyed, since its controls use them until
  // then.
  for (FontHandle font : {font_, fixed_font_}) {
    if (font != nullptr) DeleteObject(font);
  }
}

void ContentWindow::LayOut() {
  // close_button_ is the last child created, so this check skips sizes that arrive while the
  // window is still being built.
  if (window_ == nullptr || close_button_ == nullptr) return;
  RECT client;
  GetClientRect(window_, &client);
  const int margin = Scaled(kMargin, dpi_);
  const int button = Scaled(kButtonHeight, dpi_);
  const int width = Scaled(kButtonWidth, dpi_);
  // bottom is the top of the button row. At 96 DPI with a client height of 420, bottom is 420−8−26
  // = 386, and the box is 386−16 = 370 high.
  const int bottom = client.bottom - margin - button;
  MoveWindow(box_, margin, margin, client.right - 2 * margin, std::max(0, bottom - 2 * margin),
             TRUE);
  // Buttons are placed from the right edge leftward. At a client width of 640, Close sits at x
  // 552, Save at 464, Copy at 376 and the view switch at 288.
  int x = client.right - margin;
  for (HWND control : {close_button_, save_button_, copy_button_, turn_button_}) {
    x -= width;
    MoveWindow(control, x, bottom, width, button, TRUE);
    x -= margin;
  }
}

void ContentWindow::Show(const std::string& title, const std::string& text, std::string bytes) {
  if (window_ == nullptr) return;
  text_ = text;
  bytes_ = std::move(bytes);
  // Every Show opens in the text view, whatever the last one showed.
  hex_ = false;
  SetWindowTextW(window_, Wide(title).c_str());
  ShowTheText();
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
}

void ContentWindow::Turn() {
  hex_ = !hex_;
  ShowTheText();
}

void ContentWindow::ShowTheText() {
  // FALSE skips a repaint for the font alone, leaving it to the text set next.
  SendMessageW(box_, WM_SETFONT, reinterpret_cast<WPARAM>(hex_ ? fixed_font_ : font_), FALSE);
  // The dump is built from bytes_, not from text_, so it shows the exact bytes that Save writes.
  SetWindowTextW(box_, WithCrLf(Wide(hex_ ? HexDump(bytes_) : text_)).c_str());
  // The button is labelled with the other view, the one it switches to.
  SetWindowTextW(turn_button_, Wide(hex_ ? window_texts::kTextTab : window_texts::kHexTab).c_str());
}

bool ContentWindow::SaveTo(const std::wstring& path) const {
  // CREATE_ALWAYS replaces an existing file, since the save dialog has already asked about
  // overwriting.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A short write counts as a failure, just as a failed call does.
  const bool saved =
      WriteFile(file, bytes_.data(), static_cast<DWORD>(bytes_.size()), &written, nullptr) != 0 &&
      written == bytes_.size();
  CloseHandle(file);
  return saved;
}

void ContentWindow::Save() {
  const std::wstring path = ChooseFileToSave(window_);
  // An empty path means the dialog was cancelled, so no warning is shown.
  if (!path.empty() && !SaveTo(path)) {
    MessageBoxW(window_, (L"保存不了 " + path).c_str(), nullptr, MB_OK | MB_ICONWARNING);
  }
}

bool ContentWindow::Visible() const { return window_ != nullptr && IsWindowVisible(window_); }

std::wstring ContentWindow::Shown() const { return WindowText(box_); }

std::wstring ChooseFileToSave(WindowHandle owner) {
  std::wstring path(MAX_PATH * 4, L'\0');
  OPENFILENAMEW choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = owner;
  choice.lpstrFile = path.data();
  // nMaxFile gives the dialog the buffer's size in characters.
  choice.nMaxFile = static_cast<DWORD>(path.size());
  choice.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_EXPLORER;
  if (!GetSaveFileNameW(&choice)) return {};
  // Going through c_str() trims the returned string at the first null, dropping the buffer's
  // unused zeros.
  return path.c_str();
}

}  // namespace quillet::win32
