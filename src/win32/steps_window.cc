/*
 * A window owned by another that runs a candidate's step chain on whatever is in the upper box and
 * shows the result in the read-only lower box, again at every edit. Show stores the chain, sets
 * the steps line, computes once and brings the window forward. Closing, Escape or 关闭 only hide it,
 * so one object serves every later Show. It is registered with the loop as a dialog for Tab and
 * Escape; when the owner is destroyed it takes this window with it, and window_ becomes null,
 * which Show, LayOut, Visible and the destructor check.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// Below windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>

#include "guess/view/window_texts.h"
#include "win32/clipboard.h"
#include "win32/dpi.h"
#include "win32/steps_window.h"
#include "win32/wide_strings.h"
#include "win32/window_parts.h"

namespace quillet::win32 {
namespace {

constexpr wchar_t kClassName[] = L"QuilletStepsWindow";
// Past IDOK and IDCANCEL, which a dialog's keys send.
enum Id : int { kInputId = 100, kOutputId, kCopyId, kCloseId };
// The designed sizes, at 96 dots per inch.
constexpr int kWidth = 560;
constexpr int kHeight = 380;
constexpr int kMargin = 8;
constexpr int kLineHeight = 20;
constexpr int kButtonHeight = 26;
constexpr int kButtonWidth = 80;
constexpr int kFontPixels = 12;
// The boxes get a larger font than the steps line and buttons.
constexpr int kBoxFontPixels = 16;

}  // namespace

struct StepsWindow::Messages {
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* self = OwnerOf<StepsWindow>(window, message, l);
    // Messages before the window is tied to its object get default handling.
    if (self == nullptr) return DefWindowProcW(window, message, w, l);
    switch (message) {
      case WM_SIZE:
        self->LayOut();
        return 0;
      // Hiding keeps the window and its handles for the next Show.
      case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        return 0;
      case WM_COMMAND:
        switch (LOWORD(w)) {
          // IDCANCEL is what Escape sends through the dialog handling.
          case IDCANCEL:
          case kCloseId:
            ShowWindow(window, SW_HIDE);
            return 0;
          case kInputId:
            // The output's own change notices come with kOutputId and are not handled, so setting
            // it does not start another Apply.
            if (HIWORD(w) == EN_CHANGE) self->Apply();
            return 0;
          case kCopyId:
            CopyToClipboard(window, Utf8(WindowText(self->output_)));
            return 0;
        }
        break;
      // Nulling the handle keeps the destructor from destroying it twice.
      case WM_DESTROY:  // with its owner
        self->loop_.RemoveDialog(window);
        self->window_ = nullptr;
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
  }
};

StepsWindow::StepsWindow(const GuessContext& context, WindowHandle owner, MessageLoop& loop)
    : context_(context), loop_(loop) {
  RegisterWindowClass(kClassName, &Messages::Procedure);
  dpi_ = DpiOf(owner);
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  const Frame frame = FrameAround(Scaled(kWidth, dpi_), Scaled(kHeight, dpi_), style, 0, dpi_);
  window_ = CreateWindowExW(0, kClassName, Wide(window_texts::kApplyStepsTitle).c_str(), style,
                            CW_USEDEFAULT, CW_USEDEFAULT, frame.width, frame.height, owner, nullptr,
                            GetModuleHandleW(nullptr), this);
  steps_line_ = Child(window_, WC_STATICW, L"", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 0);
  const DWORD box = WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL;
  input_ = Child(window_, WC_EDITW, L"", box | ES_WANTRETURN, kInputId, WS_EX_CLIENTEDGE);
  output_ = Child(window_, WC_EDITW, L"", box | ES_READONLY, kOutputId, WS_EX_CLIENTEDGE);
  // 0 lifts the default length limit, so long pasted text is not cut off.
  for (HWND edit : {input_, output_}) SendMessageW(edit, EM_LIMITTEXT, 0, 0);
  copy_button_ = Child(window_, WC_BUTTONW, Wide(window_texts::kCopyResult), WS_TABSTOP, kCopyId);
  close_button_ = Child(window_, WC_BUTTONW, Wide(window_texts::kClose), WS_TABSTOP, kCloseId);
  font_ = MakeFont(kFontPixels, dpi_);
  box_font_ = MakeFont(kBoxFontPixels, dpi_);
  for (HWND control : {steps_line_, copy_button_, close_button_}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  }
  for (HWND control : {input_, output_}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(box_font_), TRUE);
  }
  loop_.AddDialog(window_);
  LayOut();
}

// Fonts are deleted only after the window that uses them is gone.
StepsWindow::~StepsWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  for (FontHandle font : {font_, box_font_}) {
    if (font != nullptr) DeleteObject(font);
  }
}

void StepsWindow::LayOut() {
  // The close button is the last control the constructor makes; a size message before then is
  // ignored, and the constructor lays out at its end.
  if (window_ == nullptr || close_button_ == nullptr) return;
  RECT client;
  GetClientRect(window_, &client);
  const int margin = Scaled(kMargin, dpi_);
  const int line = Scaled(kLineHeight, dpi_);
  const int button = Scaled(kButtonHeight, dpi_);
  const int width = Scaled(kButtonWidth, dpi_);
  const int inner = client.right - 2 * margin;
  const int bottom = client.bottom - margin - button;
  MoveWindow(steps_line_, margin, margin, inner, line, TRUE);
  const int top = margin + line + margin / 2;
  // With the designed sizes unscaled in a 560 by 380 client: bottom is 346, top 32, boxes 298, so
  // the input is 149 high at 32, the output 149 high at 189, ending 8 above the buttons.
  const int boxes = std::max(0, bottom - margin - top - margin);
  MoveWindow(input_, margin, top, inner, boxes / 2, TRUE);
  MoveWindow(output_, margin, top + boxes / 2 + margin, inner, boxes - boxes / 2, TRUE);
  MoveWindow(close_button_, client.right - margin - width, bottom, width, button, TRUE);
  // Copy sits one button width and a margin left of close: at 560 wide, close is at 472 and copy
  // at 384.
  MoveWindow(copy_button_, client.right - 2 * (margin + width), bottom, width, button, TRUE);
}

void StepsWindow::Show(const std::string& steps, StepChain chain) {
  if (window_ == nullptr) return;
  // A later Show replaces the chain.
  chain_.emplace(std::move(chain));
  SetWindowTextW(steps_line_, Wide(steps).c_str());
  // Computed before showing, so text left in the input is at once shown through the new chain.
  Apply();
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  SetFocus(input_);
}

void StepsWindow::Apply() {
  if (!chain_) return;
  const std::wstring result = Wide(chain_->Apply(context_, Utf8(WindowText(input_))));
  // An edit control breaks lines only at CR LF.
  SetWindowTextW(output_, WithCrLf(result).c_str());
}

bool StepsWindow::Visible() const { return window_ != nullptr && IsWindowVisible(window_); }

}  // namespace quillet::win32
