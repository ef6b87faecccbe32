/*
 * Lists the guessed originals of a text, one row per candidate with its result, steps and score,
 * and acts on the chosen row. The chosen row can be copied, handed back as a test text through a
 * callback, opened whole in a ContentWindow, or opened as steps in a StepsWindow. ShowGuess runs
 * the guess with context_ and limits_, and ListGuess fills rows_, candidates_ and the list in one
 * order, so a list index addresses all three. The content and steps windows are made on first use
 * and then reused. Closing the window hides it, and destroying it with its owner drops it from the
 * message loop's dialogs.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// Below windows.h, which they need.
#include <commctrl.h>

#include <algorithm>

#include "guess/view/window_candidates.h"
#include "guess/view/window_texts.h"
#include "win32/clipboard.h"
#include "win32/dpi.h"
#include "win32/guess_window.h"
#include "win32/wide_strings.h"
#include "win32/window_parts.h"

namespace quillet::win32 {
namespace {

constexpr wchar_t kClassName[] = L"QuilletGuessWindow";
// Past IDOK and IDCANCEL, which a dialog's keys send.
constexpr int kListId = 100;
constexpr int kUseId = 101;
constexpr int kCopyId = 102;
constexpr int kOpenId = 103;
constexpr int kStepsId = 104;
// This timer clears the "copied" notice after kNoticeMilliseconds.
constexpr UINT_PTR kNoticeTimer = 1;
// Long enough to be seen, short enough not to linger over the next copy.
constexpr UINT kNoticeMilliseconds = 1500;
// The designed sizes, at 96 dots per inch.
constexpr int kWidth = 560;
constexpr int kHeight = 300;
constexpr int kMargin = 8;
constexpr int kLineHeight = 20;
constexpr int kButtonHeight = 26;
constexpr int kUseWidth = 100;
constexpr int kCopyWidth = 80;
constexpr int kOpenWidth = 70;
constexpr int kStepsWidth = 110;
constexpr int kFontPixels = 12;
// These values are the list's column indexes, and the constructor inserts the columns in this
// order.
enum Column { kResult, kSteps, kScore };

}  // namespace

struct GuessWindow::Messages {
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* self = OwnerOf<GuessWindow>(window, message, l);
    if (self == nullptr) return DefWindowProcW(window, message, w, l);
    switch (message) {
      case WM_SIZE:
        self->LayOut();
        return 0;
      case WM_CLOSE:  // closed, it is only hidden: the next guess shows it again
        ShowWindow(window, SW_HIDE);
        return 0;
      case WM_COMMAND:
        switch (LOWORD(w)) {
          case IDCANCEL:  // Escape
            ShowWindow(window, SW_HIDE);
            return 0;
          case kCopyId:
            self->CopyChosenResult();
            return 0;
          case kUseId:
            self->UseChosenResult();
            return 0;
          case kOpenId:
            self->OpenChosen();
            return 0;
          case kStepsId:
            self->ApplyChosenSteps();
            return 0;
        }
        break;
      case WM_TIMER:
        // The timer is killed on its first tick, so the notice is cleared once.
        if (w == kNoticeTimer) {
          KillTimer(window, kNoticeTimer);
          SetWindowTextW(self->notice_, L"");
          return 0;
        }
        break;
      case WM_NOTIFY: {
        const auto* note = reinterpret_cast<const NMHDR*>(l);
        // Notifications from anything but the list fall through to default handling.
        if (note->hwndFrom != self->list_) break;
        // A change of selection re-enables or disables the buttons to match the new row.
        if (note->code == LVN_ITEMCHANGED) {
          self->UpdateButtons();
        } else if (note->code == NM_DBLCLK) {
          self->CopyChosenResult();
        } else if (note->code == LVN_KEYDOWN) {
          const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(l);
          // The high bit of GetKeyState means Control is held, so Ctrl+C in the list copies just
          // as the button does.
          if (key->wVKey == 'C' && (GetKeyState(VK_CONTROL) & 0x8000) != 0) {
            self->CopyChosenResult();
          }
        }
        return 0;
      }
      case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(l);
        // Keeps the window at least 320 by 160 design pixels, scaled to the current DPI.
        limits->ptMinTrackSize.x = Scaled(320, self->dpi_);
        limits->ptMinTrackSize.y = Scaled(160, self->dpi_);
        return 0;
      }
      case WM_DPICHANGED: {
        // HIWORD of w is the new DPI. Moving to the suggested rect sends WM_SIZE, which lays out
        // the window again with the new dpi_ and fonts.
        self->dpi_ = HIWORD(w);
        self->MakeFonts();
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      case WM_DESTROY:  // with its owner
        // Clearing window_ keeps the destructor from destroying the window again and makes Visible
        // and ListGuess see that it is gone.
        self->loop_.RemoveDialog(window);
        self->window_ = nullptr;
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
  }
};

GuessWindow::GuessWindow(const GuessContext& context, WindowHandle owner, MessageLoop& loop)
    : context_(context), loop_(loop) {
  RegisterWindowClass(kClassName, &Messages::Procedure);
  dpi_ = DpiOf(owner);
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  const Frame frame = FrameAround(Scaled(kWidth, dpi_), Scaled(kHeight, dpi_), style, 0, dpi_);
  window_ =
      CreateWindowExW(0, kClassName, L"猜测原文", style, CW_USEDEFAULT, CW_USEDEFAULT, frame.width,
                      frame.height, owner, nullptr, GetModuleHandleW(nullptr), this);
  // SS_NOPREFIX shows an & in the text as it is, and SS_ENDELLIPSIS cuts a text too long for the
  // line with an ellipsis.
  guessed_line_ = Child(window_, WC_STATICW, L"", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 0);
  list_ = Child(window_, WC_LISTVIEWW, L"",
                WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, kListId);
  ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  const wchar_t* headings[] = {L"结果", L"步骤", L"分数"};
  for (int column = kResult; column <= kScore; ++column) {
    LVCOLUMNW heading{};
    heading.mask = LVCF_TEXT | LVCF_WIDTH;
    heading.pszText = const_cast<wchar_t*>(headings[column]);
    // The result column starts at 300 and the others at 100; LayOut later widens the result to
    // fill the list.
    heading.cx = Scaled(column == kResult ? 300 : 100, dpi_);
    ListView_InsertColumn(list_, column, &heading);
  }
  notice_ = Child(window_, WC_STATICW, L"", SS_LEFT | SS_NOPREFIX, 0);
  use_button_ = Child(window_, WC_BUTTONW, L"用作测试文本", WS_TABSTOP | BS_PUSHBUTTON, kUseId);
  copy_button_ = Child(window_, WC_BUTTONW, L"复制结果", WS_TABSTOP | BS_PUSHBUTTON, kCopyId);
  open_button_ = Child(window_, WC_BUTTONW, Wide(window_texts::kOpenCandidate),
                       WS_TABSTOP | BS_PUSHBUTTON, kOpenId);
  steps_button_ = Child(window_, WC_BUTTONW, Wide(window_texts::kApplySteps),
                        WS_TABSTOP | BS_PUSHBUTTON, kStepsId);
  MakeFonts();
  loop_.AddDialog(window_);
  // With no rows yet, Chosen returns −1, so every button starts disabled.
  UpdateButtons();
}

GuessWindow::~GuessWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  if (font_ != nullptr) DeleteObject(font_);
}

void GuessWindow::MakeFonts() {
  // The old font is kept until every control has switched to the new one and is deleted only then.
  const FontHandle old = font_;
  font_ = MakeFont(kFontPixels, dpi_);
  for (HWND control :
       {guessed_line_, list_, notice_, use_button_, copy_button_, open_button_, steps_button_}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  }
  if (old != nullptr) DeleteObject(old);
  LayOut();
}

void GuessWindow::LayOut() {
  // Skips a WM_SIZE that arrives during creation, before copy_button_ exists.
  if (window_ == nullptr || copy_button_ == nullptr) return;
  RECT client;
  GetClientRect(window_, &client);
  const int margin = Scaled(kMargin, dpi_);
  const int line = Scaled(kLineHeight, dpi_);
  const int button = Scaled(kButtonHeight, dpi_);
  const int width = client.right - 2 * margin;
  const int bottom = client.bottom - margin - button;
  MoveWindow(guessed_line_, margin, margin, width, line, TRUE);
  // The list starts below the guessed line, with half a margin between them.
  const int list_top = margin + line + margin / 2;
  MoveWindow(list_, margin, list_top, width, std::max(0, bottom - margin - list_top), TRUE);
  const int copy_width = Scaled(kCopyWidth, dpi_);
  const int use_width = Scaled(kUseWidth, dpi_);
  // Buttons run right to left: copy, use, steps, open. At 96 DPI with a client width of 560, copy
  // sits at x 472, use at 364, steps at 246 and open at 168, and the notice gets 246−24−70 = 152
  // pixels starting at 8.
  MoveWindow(copy_button_, client.right - margin - copy_width, bottom, copy_width, button, TRUE);
  MoveWindow(use_button_, client.right - 2 * margin - copy_width - use_width, bottom, use_width,
             button, TRUE);
  const int steps_width = Scaled(kStepsWidth, dpi_);
  const int open_width = Scaled(kOpenWidth, dpi_);
  const int steps_left = client.right - 3 * margin - copy_width - use_width - steps_width;
  MoveWindow(steps_button_, steps_left, bottom, steps_width, button, TRUE);
  MoveWindow(open_button_, steps_left - margin - open_width, bottom, open_width, button, TRUE);
  // Centres the notice line in the button row: (26−20)/2 = 3 pixels down at 96 DPI.
  MoveWindow(notice_, margin, bottom + (button - line) / 2,
             std::max(0, steps_left - 3 * margin - open_width), line, TRUE);
  // The result takes what the steps and the score leave.
  RECT inside;
  GetClientRect(list_, &inside);
  // The result column gets the list's inner width minus the steps and score columns, but never
  // less than 80 design pixels.
  const int rest = inside.right - ListView_GetColumnWidth(list_, kSteps) -
                   ListView_GetColumnWidth(list_, kScore);
  ListView_SetColumnWidth(list_, kResult, std::max(Scaled(80, dpi_), rest));
}

void GuessWindow::ShowGuess(const std::string& text) {
  // For empty text, the guess is skipped and an empty list is shown under a prompt.
  ListGuess(text, text.empty() ? std::vector<Candidate>() : GuessOriginal(context_, text, limits_));
  if (window_ == nullptr) return;
  ShowWindow(window_, SW_SHOWNORMAL);
  SetForegroundWindow(window_);
  // Focus goes to the list so that arrow keys and Ctrl+C act on the rows at once.
  SetFocus(list_);
}

void GuessWindow::ListGuess(const std::string& text, const std::vector<Candidate>& candidates) {
  if (window_ == nullptr) return;
  guessed_ = text;
  SetWindowTextW(guessed_line_, text.empty() ? L"请输入测试文本！！" : OneLine(text).c_str());
  // A new listing cancels any pending "copied" notice along with its timer.
  KillTimer(window_, kNoticeTimer);
  SetWindowTextW(notice_, L"");
  rows_ = CandidateRows(candidates);
  candidates_ = candidates;
  // Results that start alike are shown from where they part.
  const std::vector<std::string> distinct = DistinctShown(candidates);
  // Drawing is off while the list is refilled, so it repaints once, when it is turned back on
  // below, instead of once per item.
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(list_);
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    // These strings stay alive until the list has copied them in the insert and set calls below.
    const std::wstring shown = Wide(distinct[k]);
    const std::wstring steps = Wide(rows_[k].steps);
    const std::wstring score = Wide(rows_[k].score);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(k);
    item.pszText = const_cast<wchar_t*>(shown.c_str());
    ListView_InsertItem(list_, &item);
    ListView_SetItemText(list_, static_cast<int>(k), kSteps, const_cast<wchar_t*>(steps.c_str()));
    ListView_SetItemText(list_, static_cast<int>(k), kScore, const_cast<wchar_t*>(score.c_str()));
  }
  if (!rows_.empty()) {
    // The first row is chosen, so the buttons and Ctrl+C work without a click.
    ListView_SetItemState(list_, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  // The steps and score columns are sized to their contents and headings before LayOut gives the
  // result column what remains.
  ListView_SetColumnWidth(list_, kSteps, LVSCW_AUTOSIZE_USEHEADER);
  ListView_SetColumnWidth(list_, kScore, LVSCW_AUTOSIZE_USEHEADER);
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  // Runs before LayOut, so the columns are fitted to the window's final width.
  FitTheScreen();
  LayOut();
  UpdateButtons();
}

void GuessWindow::PlaceBeside(WindowHandle other) {
  if (window_ == nullptr) return;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  // The work area of the monitor nearest other, which leaves out the taskbar.
  GetMonitorInfoW(MonitorFromWindow(other, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT available = monitor.rcWork;
  RECT beside;
  RECT own;
  GetWindowRect(other, &beside);
  GetWindowRect(window_, &own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  const int gap = Scaled(kMargin, dpi_);
  // Tries the right side, then the left, then below. With other spanning x 100–700, a width of 560
  // and a work area ending at 1280, x = 708 fits on the right. If the work area ends at 1200, the
  // left gives −468, which is off screen, so the window goes below at x 100.
  POINT at{beside.right + gap, beside.top};  // to its right
  if (at.x + width > available.right) {
    at.x = beside.left - gap - width;                                    // else to its left
    if (at.x < available.left) at = {beside.left, beside.bottom + gap};  // else below
  }
  // std::max keeps the upper bound from falling below the lower one when the window is larger than
  // the work area, which std::clamp requires.
  at.x = std::clamp<LONG>(at.x, available.left, std::max(available.left, available.right - width));
  at.y = std::clamp<LONG>(at.y, available.top, std::max(available.top, available.bottom - height));
  SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GuessWindow::FitTheScreen() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
  RECT own;
  GetWindowRect(window_, &own);
  // Only the width is held to the work area; the height is left as it is.
  const LONG most = monitor.rcWork.right - monitor.rcWork.left;
  if (own.right - own.left > most) {
    SetWindowPos(window_, nullptr, 0, 0, most, own.bottom - own.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void GuessWindow::SetOnUseAsTestText(std::function<void(const std::string&)> use) {
  use_ = std::move(use);
}

bool GuessWindow::Visible() const { return window_ != nullptr && IsWindowVisible(window_); }

std::wstring GuessWindow::Notice() const {
  wchar_t text[64] = {};
  // Reads at most 63 characters plus the null.
  GetWindowTextW(notice_, text, 64);
  return text;
}

int GuessWindow::Chosen() const {
  const int chosen = ListView_GetNextItem(list_, -1, LVNI_SELECTED);
  // Returns −1 when no row is chosen, or when the list's index falls outside rows_.
  return chosen >= 0 && static_cast<std::size_t>(chosen) < rows_.size() ? chosen : -1;
}

void GuessWindow::UpdateButtons() {
  const int chosen = Chosen();
  EnableWindow(copy_button_, chosen >= 0);
  // Use is enabled only for a row that carries a test text, and the steps button only for a
  // candidate with steps.
  EnableWindow(use_button_,
               chosen >= 0 && rows_[static_cast<std::size_t>(chosen)].test_text.has_value());
  EnableWindow(open_button_, chosen >= 0);
  EnableWindow(steps_button_,
               chosen >= 0 && !candidates_[static_cast<std::size_t>(chosen)].steps.empty());
}

void GuessWindow::OpenChosen() {
  const int chosen = Chosen();
  if (chosen < 0) return;
  const Candidate& candidate = candidates_[static_cast<std::size_t>(chosen)];
  // The content window is made on the first open and reused after that.
  if (content_ == nullptr) content_ = std::make_unique<ContentWindow>(window_, loop_);
  // The title is the steps with the score in full-width parentheses. The bytes are copied, so the
  // content window's hex view and Save do not depend on candidates_.
  content_->Show(CandidateSteps(candidate) + "（" + CandidateScore(candidate) + "）",
                 CandidateResult(candidate), std::string(candidate.Bytes()));
}

void GuessWindow::ApplyChosenSteps() {
  const int chosen = Chosen();
  if (chosen < 0) return;
  const Candidate& candidate = candidates_[static_cast<std::size_t>(chosen)];
  // If the candidate's step names do not form a chain, the click does nothing.
  std::optional<StepChain> chain = StepChain::Named(candidate.steps);
  if (!chain) return;
  if (steps_ == nullptr) steps_ = std::make_unique<StepsWindow>(context_, window_, loop_);
  steps_->Show(CandidateSteps(candidate), std::move(*chain));
}

void GuessWindow::CopyChosenResult() {
  const int chosen = Chosen();
  if (chosen < 0) return;
  if (!CopyToClipboard(window_, rows_[static_cast<std::size_t>(chosen)].result)) return;
  SetWindowTextW(notice_, L"已复制");
  // A new copy restarts the timer under the same id, so the notice stays for the full time after
  // the latest copy.
  SetTimer(window_, kNoticeTimer, kNoticeMilliseconds, nullptr);
}

void GuessWindow::UseChosenResult() {
  const int chosen = Chosen();
  // With no callback set through SetOnUseAsTestText, Use does nothing.
  if (chosen < 0 || !use_) return;
  const std::optional<std::string>& text = rows_[static_cast<std::size_t>(chosen)].test_text;
  // A copy: the use runs a report, which may list a new guess here.
  if (text) use_(std::string(*text));
}

}  // namespace quillet::win32
