/*
 * Runs the main window: a source box, a RichEdit result box, a status line, a key box, a charset
 * drop-down and buttons to run, open a file and cancel, all placed from a design at 96 dots per
 * inch and scaled to dpi_. RunClicked numbers each run through runs_ and drives RunReport through
 * a WindowRunSink built on *this, which gathers the report in pending_text_ through SetResultText
 * and AppendResultText; InsertPendingText moves it into the box when the pump finds the box's end
 * in view, before a message box and at the run's end. A file opened with ChooseFile stays the test
 * text in opened_ until the source box changes. The guess window is made on first use by
 * MadeGuessWindow; after that, key edits pass it new limits, pauses in source edits have it
 * re-guess through a timer, and finished runs list their candidates in it while it is visible.
 * closed_, set on WM_DESTROY, stops runs that are still under way from touching the window and its
 * controls.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// Below windows.h, which they need.
#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>

#include "guess/view/guess_words.h"
#include "guess/view/window_layout.h"
#include "guess/view/window_texts.h"
#include "platform/edge_encoding.h"
#include "platform/program_setup.h"
#include "report/run_report.h"
#include "win32/dpi.h"
#include "win32/main_window.h"
#include "win32/wide_strings.h"
#include "win32/window_parts.h"

namespace quillet::win32 {
namespace {

constexpr wchar_t kClassName[] = L"QuilletMainWindow";
// Control ids and command ids share one numbering, since the low word of WM_COMMAND carries
// either; each value must stay distinct from the others and from IDCANCEL.
enum Id : int {
  kLabelId = 100,
  kSourceBoxId,
  kRunButtonId,
  kResultBoxId,
  kStatusLineId,
  kKeyLabelId,
  kKeyBoxId,
  kOpenButtonId,
  kCharsetBoxId,
  kCancelButtonId,
  kGuessCommand,
  kViewRowCommand,
  kSaveRowCommand,
  // The boxes' context menus.
  kUndoCommand,
  kCutCommand,
  kCopyCommand,
  kPasteCommand,
  kDeleteCommand,
  kSelectAllCommand,
};
// Every source edit sets this same timer id again, which restarts it, so the guess window follows
// only once typing pauses for kFollowMilliseconds.
constexpr UINT_PTR kFollowTimer = 1;
constexpr int kBoxFontPixels = 16;  // as designed for the edit boxes
constexpr int kFontPixels = 12;
// The designed place of the window on the screen.
constexpr int kDesignedLeft = 50;
constexpr int kDesignedTop = 50;
// Both go to CreateWindowExW and to FrameAround, so the frame computed around the designed client
// size matches the real window only while the two uses agree.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_CONTROLPARENT;

// EM_GETSEL gives the selection's start and end in characters; a bare caret has end equal to start
// and counts as no selection.
bool HasSelection(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return end > start;
}

}  // namespace

// Static procedures reach their MainWindow through OwnerOf for the frame and through the subclass
// data for the boxes.
struct MainWindow::Messages {
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    // When OwnerOf finds no MainWindow for the window, the message gets the default handling.
    auto* self = OwnerOf<MainWindow>(window, message, l);
    if (self == nullptr) return DefWindowProcW(window, message, w, l);
    switch (message) {
      case WM_SIZE:
        self->LayOut();
        return 0;
      case WM_GETMINMAXINFO: {
        // The least size is the frame around the designed client area at the current dpi, so the
        // window cannot be dragged smaller than the design.
        const Frame least = FrameAround(Scaled(kDesignedClientWidth, self->dpi_),
                                        Scaled(kDesignedClientHeight, self->dpi_), kStyle,
                                        kExtendedStyle, self->dpi_);
        auto* limits = reinterpret_cast<MINMAXINFO*>(l);
        limits->ptMinTrackSize = {least.width, least.height};
        return 0;
      }
      // The dialog handling asks for the default button on Enter; answering with kRunButtonId has
      // Enter act as a click on it, and 0 means there is none.
      case DM_GETDEFID: {
        // Enter runs the report from the source box and the button; elsewhere it does nothing.
        const HWND focus = GetFocus();
        if (focus == self->source_box_ || focus == self->run_button_) {
          return MAKELRESULT(kRunButtonId, DC_HASDEFID);
        }
        return 0;
      }
      case WM_COMMAND:
        switch (LOWORD(w)) {
          case kRunButtonId:
            // The button's other notifications are ignored, so only a click starts a run.
            if (HIWORD(w) == BN_CLICKED) self->RunClicked();
            return 0;
          case IDCANCEL:  // Escape, as a dialog has it
          case kCancelButtonId:
            self->CancelRuns();
            return 0;
          case kOpenButtonId:
            if (HIWORD(w) == BN_CLICKED) self->ChooseFile();
            return 0;
          // The Ctrl+G shortcut added in the constructor sends this; the focused control decides
          // what GuessFrom reads.
          case kGuessCommand:
            self->GuessFrom(GetFocus());
            return 0;
          case kSourceBoxId:
            if (HIWORD(w) == EN_CHANGE) {
              // Once the box shows anything else, the file is no longer the test text.
              self->opened_.reset();
              // The timer is set only while the guess window shows, so edits made while it is
              // hidden or unmade cost no guessing.
              if (self->GuessWindowOpen()) {
                SetTimer(window, kFollowTimer, kFollowMilliseconds, nullptr);
              }
            }
            return 0;
          case kKeyBoxId:
            // Until the guess window exists there is nothing to tell; MadeGuessWindow gives it the
            // limits when it is made.
            if (HIWORD(w) == EN_CHANGE && self->guess_window_ != nullptr) {
              self->guess_window_->SetLimits(self->Limits());
            }
            return 0;
          case kStatusLineId:
            // SS_NOTIFY on the status line makes it send STN_CLICKED; status_text_ is empty after
            // an empty or cancelled run, a new run or an opened file, and then the click does
            // nothing.
            if (HIWORD(w) == STN_CLICKED && !self->status_text_.empty()) {
              self->MadeGuessWindow().ShowGuess(self->status_text_);
            }
            return 0;
        }
        break;
      case WM_TIMER:
        if (w == kFollowTimer) {
          // Killed first so it fires only once per pause in typing.
          KillTimer(window, kFollowTimer);
          self->FollowTheSourceBox();
          return 0;
        }
        break;
      case WM_SETCURSOR:
        // The status line can be clicked once it has something to guess.
        if (reinterpret_cast<HWND>(w) == self->status_line_ && !self->status_text_.empty()) {
          SetCursor(LoadCursorW(nullptr, IDC_HAND));
          return TRUE;
        }
        break;
      case WM_DPICHANGED: {
        // HIWORD carries the new resolution; fonts are remade before the move, and the WM_SIZE
        // that SetWindowPos sends lays the controls out at the new dpi.
        self->dpi_ = HIWORD(w);
        self->MakeFonts();
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      case WM_DESTROY:
        // Runs still under way (a click on the close box while events were let through) stop at
        // their next row, without touching the window, and the program ends soon after it.
        self->closed_ = true;
        self->runs_.CancelAll();
        // The loop must stop handling a window that no longer exists.
        self->loop_.RemoveDialog(window);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
  }

  // The boxes' own procedures, for their context menus.
  static LRESULT CALLBACK Box(HWND box, UINT message, WPARAM w, LPARAM l, UINT_PTR /*id*/,
                              DWORD_PTR data) {
    // Replaces the boxes' own menus with ShowContextMenu's; every other message goes on to the
    // box's own procedure.
    if (message == WM_CONTEXTMENU) {
      reinterpret_cast<MainWindow*>(data)->ShowContextMenu(box, XOf(l), YOf(l));
      return 0;
    }
    return DefSubclassProc(box, message, w, l);
  }

  // A point on the screen, or -1 and -1 for a menu asked for from the keyboard.
  static int XOf(LPARAM l) { return static_cast<short>(LOWORD(l)); }
  static int YOf(LPARAM l) { return static_cast<short>(HIWORD(l)); }
};

MainWindow::MainWindow(GuessContext guess, MessageLoop& loop)
    : guess_(std::move(guess)), loop_(loop), pump_(loop, [this] {
        // Each insertion has RichEdit lay the box out anew: rows nobody sees wait for the
        // run's end, as in the Qt window.
        if (result_box_->EndInView()) InsertPendingText();
      }) {
  // Drawn anew whole when its size changes: the controls move with it.
  RegisterWindowClass(kClassName, &Messages::Procedure, CS_HREDRAW | CS_VREDRAW);
  // Placed and sized at the primary screen's resolution; WM_DPICHANGED follows another's.
  dpi_ = DpiOf(nullptr);
  // Sized at the primary screen's resolution before the window exists.
  const Frame frame =
      FrameAround(Scaled(kDesignedClientWidth, dpi_), Scaled(kDesignedClientHeight, dpi_), kStyle,
                  kExtendedStyle, dpi_);
  window_ = CreateWindowExW(kExtendedStyle, kClassName, Wide(window_texts::kTitle).c_str(), kStyle,
                            Scaled(kDesignedLeft, dpi_), Scaled(kDesignedTop, dpi_), frame.width,
                            frame.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  // Read again from the window itself; fonts and layout use this value from here on.
  dpi_ = DpiOf(window_);

  // One line, in the middle of the label's height: the label is as narrow as designed.
  label_ = Child(window_, WC_STATICW, Wide(window_texts::kLabel),
                 SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX, kLabelId);
  source_box_ = Child(window_, WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, kSourceBoxId,
                      WS_EX_CLIENTEDGE);
  // A limit of 0 gives an edit control its largest limit instead of the default of 32,767
  // characters.
  SendMessageW(source_box_, EM_LIMITTEXT, 0, 0);  // the design sets no limit
  run_button_ = Child(window_, WC_BUTTONW, Wide(window_texts::kRunButton),
                      WS_TABSTOP | BS_DEFPUSHBUTTON, kRunButtonId);
  result_box_ =
      std::make_unique<ResultBox>(window_, kResultBoxId, Wide(window_texts::kIntroduction));
  status_line_ =
      Child(window_, WC_STATICW, L"",
            SS_LEFT | SS_NOPREFIX | SS_NOTIFY | SS_ENDELLIPSIS | SS_CENTERIMAGE, kStatusLineId);
  key_label_ = Child(window_, WC_STATICW, Wide(window_texts::kKeyLabel),
                     SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX, kKeyLabelId);
  key_box_ = Child(window_, WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, kKeyBoxId,
                   WS_EX_CLIENTEDGE);
  SendMessageW(key_box_, EM_LIMITTEXT, 0, 0);
  open_button_ =
      Child(window_, WC_BUTTONW, Wide(window_texts::kOpenFile), WS_TABSTOP, kOpenButtonId);
  charset_box_ =
      Child(window_, WC_COMBOBOXW, L"", WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, kCharsetBoxId);
  // The order is read back by OpenFile: index 1 means UTF-8, anything else GBK; index 0 is chosen
  // at first.
  for (const char* charset : {window_texts::kGbk, window_texts::kUtf8}) {
    SendMessageW(charset_box_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(charset).c_str()));
  }
  SendMessageW(charset_box_, CB_SETCURSEL, 0, 0);
  cancel_button_ =
      Child(window_, WC_BUTTONW, Wide(window_texts::kCancel), WS_TABSTOP, kCancelButtonId);
  // Enabled only while a run with text is under way.
  EnableWindow(cancel_button_, FALSE);
  // The subclass data carries this to Messages::Box; one procedure serves both boxes and tells
  // them apart by handle.
  SetWindowSubclass(source_box_, &Messages::Box, 0, reinterpret_cast<DWORD_PTR>(this));
  SetWindowSubclass(result_box_->Handle(), &Messages::Box, 0, reinterpret_cast<DWORD_PTR>(this));
  // Made after every control exists, since it sets their fonts and then lays them out; WM_SIZE
  // during CreateWindowExW found no controls and LayOut returned at once.
  MakeFonts();
  loop_.AddDialog(window_);
  loop_.AddShortcut(window_, 'G', kGuessCommand);
}

MainWindow::~MainWindow() {
  // The guess window is owned by window_ and goes first, while its owner still exists.
  guess_window_.reset();
  // After WM_DESTROY the handle is already destroyed, so it is destroyed only when closed_ is
  // still false.
  if (!closed_ && window_ != nullptr) DestroyWindow(window_);
  // Fonts are deleted only after the controls that used them are gone.
  for (FontHandle font : {box_font_, font_}) {
    if (font != nullptr) DeleteObject(font);
  }
}

void MainWindow::Show(int show) {
  ShowWindow(window_, show);
  UpdateWindow(window_);
  // Focus starts in the source box, where Enter runs the report.
  SetFocus(source_box_);
}

void MainWindow::MakeFonts() {
  // The old fonts are kept until every control has taken the new ones, so no control holds a
  // deleted font.
  const FontHandle old_box_font = box_font_;
  const FontHandle old_font = font_;
  box_font_ = MakeFont(kBoxFontPixels, dpi_);
  font_ = MakeFont(kFontPixels, dpi_);
  for (HWND control : {source_box_, result_box_->Handle()}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(box_font_), TRUE);
  }
  for (HWND control : {label_, run_button_, status_line_, key_label_, key_box_, open_button_,
                       charset_box_, cancel_button_}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  }
  for (FontHandle font : {old_box_font, old_font}) {
    if (font != nullptr) DeleteObject(font);
  }
  LayOut();
}

// The designed places at 96 dots per inch, scaled to the window's resolution.
void MainWindow::LayOut() {
  if (status_line_ == nullptr) return;  // still being made
  RECT client;
  GetClientRect(window_, &client);
  // The client size is turned back into design units and the places scaled out again; at 144 dpi a
  // client 1200 pixels wide is MulDiv(1200, 96, 144) = 800 units.
  const MainWindowPlaces places =
      PlaceMainWindow(MulDiv(client.right, USER_DEFAULT_SCREEN_DPI, dpi_),
                      MulDiv(client.bottom, USER_DEFAULT_SCREEN_DPI, dpi_));
  const auto place = [this](HWND control, const Place& at) {
    MoveWindow(control, Scaled(at.x, dpi_), Scaled(at.y, dpi_), Scaled(at.width, dpi_),
               Scaled(at.height, dpi_), TRUE);
  };
  place(label_, places.label);
  place(source_box_, places.source_box);
  place(run_button_, places.run_button);
  place(result_box_->Handle(), places.result_box);
  place(status_line_, places.status_line);
  place(key_label_, places.key_label);
  place(key_box_, places.key_box);
  place(open_button_, places.open_button);
  // A drop-down list's height is its list's too.
  place(charset_box_, {places.charset_box.x, places.charset_box.y, places.charset_box.width, 120});
  place(cancel_button_, places.cancel_button);
}

// Made once, on the first guess; its limits, its place beside this window and what it does with a
// chosen result are set only then.
GuessWindow& MainWindow::MadeGuessWindow() {
  if (guess_window_ == nullptr) {
    guess_window_ = std::make_unique<GuessWindow>(guess_, window_, loop_);
    guess_window_->SetLimits(Limits());
    guess_window_->PlaceBeside(window_);
    // SetWindowTextW has the box send EN_CHANGE, which drops opened_, so the run reads the new
    // text and not a file opened before.
    guess_window_->SetOnUseAsTestText([this](const std::string& text) {
      SetWindowTextW(source_box_, Wide(text).c_str());
      RunClicked();
    });
  }
  return *guess_window_;
}

bool MainWindow::GuessWindowOpen() const {
  return guess_window_ != nullptr && guess_window_->Visible();
}

void MainWindow::SayWhatTheRunFound(const std::string& typed, const Text& text) {
  // The guess reads the text as typed, characters GBK lacks included.
  status_text_ = text.IsEmpty() ? std::string() : typed;
  // Checked once, so the findings and the listing below agree on whether the guess window is
  // following.
  const bool following = GuessWindowOpen();
  const RunFindings findings = FindingsOfRun(guess_, Limits(), typed, text, following);
  SetStatus(findings.status);
  if (following && !text.IsEmpty()) guess_window_->ListGuess(typed, findings.candidates);
}

void MainWindow::FollowTheSourceBox() {
  // The timer can fire after the guess window was hidden.
  if (!GuessWindowOpen()) return;
  const std::string text = Utf8(WindowText(source_box_));
  // An empty box lists no candidates and spends no guessing.
  guess_window_->ListGuess(
      text, text.empty() ? std::vector<Candidate>() : GuessOriginal(guess_, text, Limits()));
}

void MainWindow::SetStatus(const std::string& text) {
  // The whole text is kept apart, since the line shows OneLine of it and SS_ENDELLIPSIS cuts that
  // to its width.
  status_whole_ = text;
  SetWindowTextW(status_line_, OneLine(status_whole_).c_str());
}

// The key is read as GBK bytes, the same bytes the report rows and the guess limits are given.
Text MainWindow::KeyText() const { return GbkFromWide(WindowText(key_box_)); }

GuessLimits MainWindow::Limits() const {
  GuessLimits limits;
  limits.rc4_key = std::string(KeyText().View());
  return limits;
}

void MainWindow::CancelRuns() {
  if (runs_.UnderWay()) runs_.CancelAll();
}

// A run lets other events through, so a click can start another run inside this one; each run has
// its own number from runs_, and only the latest writes the status.
void MainWindow::RunClicked() {
  const int run = runs_.Start();
  const std::wstring typed = WindowText(source_box_);
  const std::string typed_utf8 = Utf8(typed);
  // An opened file's bytes take precedence over what the box shows of them.
  const Text source = opened_ ? opened_->text : GbkFromWide(typed);
  const Text key = KeyText();
  const std::vector<ReportRow> rows = ReportRowsWithRc4Key(key);
  // The source and key are kept by run number so that RowBytesAt can give a row's bytes after the
  // run; KeepOnlyShown trims them once no run is under way.
  run_inputs_.Keep(run, source, key);
  const int row_count = static_cast<int>(rows.size());
  if (!source.IsEmpty()) EnableWindow(cancel_button_, TRUE);
  // Whatever the line said of the text before is no longer so.
  status_text_.clear();
  SetStatus(source.IsEmpty() ? std::string() : RunProgress(0, row_count));
  WindowRunSink::Hooks hooks{
      .progress =
          [this, run, row_count](int done) {
            if (!closed_ && runs_.Latest(run)) SetStatus(RunProgress(done, row_count));
          },
      .goes_on = [this, run] { return !closed_ && !runs_.Cancelled(run); },
  };
  // The window may be destroyed during RunReport, so from here on every use of a control is
  // checked against closed_.
  WindowRunSink sink(*this, box_layout_, RowMarker(&guess_.Language(), typed_utf8),
                     std::move(hooks), run);
  RunReport(source, sink, rows);
  InsertPendingText();
  // Finished before UnderWay is asked, so the last run to end is the one that disables the cancel
  // button.
  runs_.Finish();
  if (!runs_.UnderWay()) {
    if (!closed_) EnableWindow(cancel_button_, FALSE);
    run_inputs_.KeepOnlyShown(box_layout_);
  }
  if (!closed_) {
    result_box_->Mark(box_layout_.Marks());
    // An outer run that ends after a newer one leaves the status to the newer.
    if (runs_.Latest(run)) {
      if (runs_.Cancelled(run)) {
        SetStatus(RunCancelled(sink.RowsDone()));
      } else {
        SayWhatTheRunFound(typed_utf8, source);
      }
    }
  }
  ReleaseFreedMemory();
}

void MainWindow::ChooseFile() {
  // The buffer starts as zeros, as GetOpenFileNameW needs when no file is preset, and has room for
  // paths longer than MAX_PATH.
  std::wstring path(MAX_PATH * 4, L'\0');
  OPENFILENAMEW choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = window_;
  choice.lpstrFile = path.data();
  choice.nMaxFile = static_cast<DWORD>(path.size());
  choice.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER;
  // A cancelled or failed choice does nothing.
  if (GetOpenFileNameW(&choice)) OpenFile(path.c_str());
}

bool MainWindow::OpenFile(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  std::string bytes;
  bool read = file != INVALID_HANDLE_VALUE;
  if (read) {
    char buffer[1 << 16];
    DWORD got = 0;
    // The loop stops at the end of the file, where ReadFile succeeds with 0 bytes and read stays
    // true, or on a failed read, which leaves read false and reports the file as unopened even
    // after some bytes came.
    while ((read = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) {
      bytes.append(buffer, got);
    }
    CloseHandle(file);
  }
  if (!read) {
    SetStatus("打不开 " + Utf8(path));
    return false;
  }
  // Index 1 means UTF-8; every other answer, CB_ERR included, means GBK.
  const codec::Charset charset = SendMessageW(charset_box_, CB_GETCURSEL, 0, 0) == 1
                                     ? codec::Charset::kUtf8
                                     : codec::Charset::kGbk;
  // Taken before the bytes are moved away.
  const std::size_t size = bytes.size();
  OpenedText opened = TextOfFile(std::move(bytes), charset);
  SetWindowTextW(source_box_, Wide(opened.shown).c_str());
  // The name follows the last backslash or slash; a path with neither is its own name.
  const std::size_t slash = path.find_last_of(L"\\/");
  const std::string name = Utf8(slash == std::wstring::npos ? path : path.substr(slash + 1));
  const bool cut = opened.cut_at_zero;
  opened_ = std::move(opened);  // after the box took it: its change forgets the file
  // The status line stays unclickable until a run of the file ends.
  status_text_.clear();
  SetStatus(OpenedSummary(name, size, charset, cut) + "；按“运行”看报告");
  return true;
}

// Empty when place is not on a row whose run inputs were kept.
std::optional<Text> MainWindow::RowBytesAt(int place) const {
  std::optional<RunInputs::Row> row = run_inputs_.RowAt(box_layout_, place);
  if (!row) return std::nullopt;
  return std::move(row->result);
}

ContentWindow* MainWindow::ViewRow(int place) {
  const BoxRow* row = box_layout_.RowAt(place);
  const std::optional<Text> bytes = RowBytesAt(place);
  // Both the row and its kept bytes must exist, else nothing opens and null is returned.
  if (row == nullptr || !bytes) return nullptr;
  // One content window is made and then reused for every row viewed.
  if (content_window_ == nullptr) content_window_ = std::make_unique<ContentWindow>(window_, loop_);
  content_window_->Show("第 " + std::to_string(row->number) + " 行：" +
                            Utf8FromGbk(Text(RowLabel(static_cast<Row>(row->number)))),
                        Utf8FromGbk(*bytes), std::string(bytes->View()));
  return content_window_.get();
}

void MainWindow::SaveRow(int place) {
  const std::optional<Text> bytes = RowBytesAt(place);
  if (!bytes) return;
  // An empty path means the choice was cancelled.
  const std::wstring path = ChooseFileToSave(window_);
  if (path.empty()) return;
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  // A short write counts as failing, just as a failed open or write does.
  const bool saved = file != INVALID_HANDLE_VALUE &&
                     WriteFile(file, bytes->View().data(), static_cast<DWORD>(bytes->View().size()),
                               &written, nullptr) != 0 &&
                     written == bytes->View().size();
  // Closed whether or not the write went through.
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (!saved) SetStatus("保存不了 " + Utf8(path.c_str()));
}

void MainWindow::GuessFrom(WindowHandle box) {
  // The guess reads the text as it is shown or was typed, characters GBK lacks included.
  std::wstring text;
  // The result box gives its selection, the source box its selected part; with no selection either
  // way, the whole source box is guessed.
  if (box == result_box_->Handle()) text = result_box_->Selection();
  if (box == source_box_ && HasSelection(source_box_)) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(source_box_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // EM_GETSEL counts in UTF-16 units, as the wstring does, so the substring is exactly the
    // selection.
    text = WindowText(source_box_).substr(start, end - start);
  }
  if (text.empty()) text = WindowText(source_box_);
  MadeGuessWindow().ShowGuess(Utf8(text));
}

void MainWindow::ShowContextMenu(WindowHandle box, int x, int y) {
  if (x == -1 && y == -1) {  // from the keyboard: at the box's corner
    RECT place;
    GetWindowRect(box, &place);
    x = place.left + Scaled(8, dpi_);
    y = place.top + Scaled(8, dpi_);
  }
  const bool source = box == source_box_;
  // The result box's selection comes from ResultBox, the source box's from EM_GETSEL.
  const bool selected = source ? HasSelection(box) : !result_box_->Selection().empty();
  const HMENU menu = CreatePopupMenu();
  const auto item = [menu](int command, const wchar_t* text, bool enabled) {
    AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED),
                static_cast<UINT_PTR>(command), text);
  };
  if (source) {
    item(kUndoCommand, L"撤销(&U)", SendMessageW(box, EM_CANUNDO, 0, 0) != 0);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(kCutCommand, L"剪切(&T)", selected);
  }
  item(kCopyCommand, L"复制(&C)", selected);
  if (source) {
    item(kPasteCommand, L"粘贴(&P)", IsClipboardFormatAvailable(CF_UNICODETEXT) != 0);
    item(kDeleteCommand, L"删除(&D)", selected);
  }
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  item(kSelectAllCommand, L"全选(&A)", true);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  // Text after a tab is shown right-aligned in the menu, as a shortcut.
  item(kGuessCommand, (Wide(window_texts::kGuess) + L"\tCtrl+G").c_str(), true);
  // The row under the pointer.
  int place = -1;
  if (!source) {
    POINT at{x, y};
    ScreenToClient(box, &at);
    // Stays -1 for the source box, which offers no row items.
    place = result_box_->PlaceAt(at.x, at.y);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    const bool on_a_row = box_layout_.RowAt(place) != nullptr;
    item(kViewRowCommand, Wide(window_texts::kViewRow).c_str(), on_a_row);
    item(kSaveRowCommand, Wide(window_texts::kSaveRow).c_str(), on_a_row);
  }
  // TPM_RETURNCMD returns the chosen id, 0 for none, instead of posting WM_COMMAND, so the switch
  // below acts with box and place at hand.
  const int command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, x, y, 0,
                                     window_, nullptr);
  DestroyMenu(menu);
  switch (command) {
    case kUndoCommand:
      SendMessageW(box, EM_UNDO, 0, 0);
      break;
    case kCutCommand:
      SendMessageW(box, WM_CUT, 0, 0);
      break;
    case kCopyCommand:
      SendMessageW(box, WM_COPY, 0, 0);
      break;
    case kPasteCommand:
      SendMessageW(box, WM_PASTE, 0, 0);
      break;
    case kDeleteCommand:
      SendMessageW(box, WM_CLEAR, 0, 0);
      break;
    case kSelectAllCommand:
      // A start of 0 and an end of -1 select the whole text.
      SendMessageW(box, EM_SETSEL, 0, -1);
      break;
    case kGuessCommand:
      GuessFrom(box);
      break;
    case kViewRowCommand:
      ViewRow(place);
      break;
    case kSaveRowCommand:
      SaveRow(place);
      break;
  }
}

void MainWindow::InsertPendingText() {
  // Nothing gathered, nothing to insert.
  if (pending_text_.IsEmpty()) return;
  // After the window closed, the gathered text is dropped.
  if (!closed_) {
    // The layout is as far as the pending text goes: the labels past its start are all in it.
    const int start = inserted_;
    std::vector<BoxStretch> labels;
    for (const BoxStretch& label : box_layout_.Labels()) {
      // Labels are counted from the start of the whole result and shifted to the appended part:
      // with 40 units in the box, a label at 52 of length 6 becomes 12 and 6.
      if (label.start + label.length > start) labels.push_back({label.start - start, label.length});
    }
    const std::wstring text = WideFromGbk(pending_text_);
    result_box_->Append(text, labels);
    // In the box's units, as the layout counts: a CR LF is one.
    inserted_ += static_cast<int>(text.size());
    // "ab\r\ncd" is 6 wide characters but 5 units in the box.
    for (std::size_t at = text.find(L"\r\n"); at != std::wstring::npos;
         at = text.find(L"\r\n", at + 2)) {
      --inserted_;
    }
  }
  // Emptied in both cases, so no text is inserted twice.
  pending_text_ = Text();
}

Text MainWindow::ReadSourceText() {
  // The same choice as RunClicked: an opened file first, else the box as GBK.
  return opened_ ? opened_->text : GbkFromWide(WindowText(source_box_));
}

void MainWindow::SetResultText(const Text& text) {
  // The box is emptied now and takes the text with what follows it, its labels then known.
  pending_text_ = text;
  inserted_ = 0;
  // Only the box is emptied here; the text waits in pending_text_.
  if (!closed_) result_box_->Set(L"");
}

void MainWindow::AppendResultText(const Text& text) {
  // After the window closed, nothing more is gathered.
  if (closed_) return;
  pending_text_.Append(text);
}

void MainWindow::ShowMessageBox(const Text& text, const Text& title) {
  // The box shows everything gathered so far before the message box holds the program.
  InsertPendingText();
  if (closed_) return;
  // No owner, on top, and modal for all of the program's windows; no icon.
  MessageBoxW(nullptr, WideFromGbk(text).c_str(), WideFromGbk(title).c_str(),
              MB_OK | MB_TASKMODAL | MB_TOPMOST | MB_SETFOREGROUND);
}

}  // namespace quillet::win32
