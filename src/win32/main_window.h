#pragma once

// The program's one window in plain Win32, on the same run sequence as the Qt window: a label,
// the one-line source box, the run button and the result box, at their designed places at the
// designed size, where the window starts and which is its least; the boxes grow with the
// window. A click on 运行 (or Enter in the source box) runs a report; the results that read
// naturally, where the test text does not, are marked yellow, and the status line under the
// report gives the best guess (a click on it opens the guess window) and the characters GBK
// lacks that became "?". Ctrl+G, or 猜测原文 in either box's context menu, guesses the
// selection or else the test text; the guess window then follows the source box and each run.
// While the window lives, PumpEvents handles its messages, and a run lets them through after
// each row: the status line shows how far it got, a click runs a nested report, Escape or 取消
// stops the runs at their next row, and closing the window does too, without touching it. The
// report is shown from its header, its labels apart from the results. Under the status line:
// the RC4 key rows 1 and 2 take, and a file opened as the test text, read as GBK or UTF-8. The
// result box's menu saves the exact bytes of the row under the pointer.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "guess/guess.h"
#include "guess/view/row_marks.h"
#include "guess/view/window_files.h"
#include "guess/view/window_run.h"
#include "report/report_window.h"
#include "win32/content_window.h"
#include "win32/event_pump.h"
#include "win32/guess_window.h"
#include "win32/handles.h"
#include "win32/message_loop.h"
#include "win32/result_box.h"

namespace quillet::win32 {

class MainWindow : private ReportWindow {
 public:
  MainWindow(GuessContext guess, MessageLoop& loop);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Shows the window as the system asks (show: what WinMain was given).
  void Show(int show);

  WindowHandle Handle() const { return window_; }
  WindowHandle Label() const { return label_; }
  WindowHandle SourceBox() const { return source_box_; }
  WindowHandle RunButton() const { return run_button_; }
  ResultBox& Result() { return *result_box_; }
  WindowHandle StatusLine() const { return status_line_; }
  WindowHandle KeyBox() const { return key_box_; }
  WindowHandle OpenButton() const { return open_button_; }
  WindowHandle CharsetBox() const { return charset_box_; }
  WindowHandle CancelButton() const { return cancel_button_; }
  bool Running() const { return runs_.UnderWay(); }
  // The status line's text whole (it shows one line of it); empty before a run.
  const std::string& StatusText() const { return status_whole_; }
  // Null until the first guess.
  GuessWindow* Guesses() const { return guess_window_.get(); }
  bool Closed() const { return closed_; }

  // What 运行 does.
  void RunClicked();
  // Stops every run under way at its next row.
  void CancelRuns();
  // Opens the file as the test text, read in the charset the box names; false when it cannot
  // be read (the status line says why).
  bool OpenFile(const std::wstring& path);
  // The exact bytes of the row whose result or label line holds the box's place, worked out
  // again from the run's text and key; none for the header.
  std::optional<Text> RowBytesAt(int place) const;
  // Opens the row at the place whole (its text, its hexadecimal, copy, save); null for none.
  ContentWindow* ViewRow(int place);
  // What a guess from the box takes: its selection, or else the source box's text.
  void GuessFrom(WindowHandle box);

 private:
  struct Messages;
  friend struct Messages;

  void LayOut();
  void MakeFonts();
  void InsertPendingText();
  GuessWindow& MadeGuessWindow();
  bool GuessWindowOpen() const;
  void SayWhatTheRunFound(const std::string& typed, const Text& text);
  void FollowTheSourceBox();
  void ShowContextMenu(WindowHandle box, int x, int y);
  void ChooseFile();
  void SaveRow(int place);
  void SetStatus(const std::string& text);
  Text KeyText() const;
  GuessLimits Limits() const;

  // What a run does to the window.
  Text ReadSourceText() override;
  void SetResultText(const Text& text) override;
  void AppendResultText(const Text& text) override;
  void ShowMessageBox(const Text& text, const Text& title) override;

  GuessContext guess_;
  MessageLoop& loop_;
  WindowHandle window_ = nullptr;
  WindowHandle label_ = nullptr;
  WindowHandle source_box_ = nullptr;
  WindowHandle run_button_ = nullptr;
  std::unique_ptr<ResultBox> result_box_;
  WindowHandle status_line_ = nullptr;
  WindowHandle key_label_ = nullptr;
  WindowHandle key_box_ = nullptr;
  WindowHandle open_button_ = nullptr;
  WindowHandle charset_box_ = nullptr;
  WindowHandle cancel_button_ = nullptr;
  std::unique_ptr<GuessWindow> guess_window_;
  std::unique_ptr<ContentWindow> content_window_;
  FontHandle box_font_ = nullptr;
  FontHandle font_ = nullptr;
  int dpi_ = 96;
  std::string status_whole_;
  // The last run's text as typed, which a click on the status line guesses.
  std::string status_text_;
  // The runs under way; a run that ends after a later one began (nested in it) leaves the
  // status line to that one.
  WindowRuns runs_;
  RunInputs run_inputs_;
  // The file the source box shows, while it shows it unchanged.
  std::optional<OpenedText> opened_;
  // What the run appended since messages were last handled: nobody can see or touch the box in
  // between, and RichEdit lays out the end of the box at every insertion.
  Text pending_text_;
  // How much of the report the box holds, in its units.
  int inserted_ = 0;
  ResultBoxLayout box_layout_;
  EventPump pump_;
  // Once the window is closed the runs still under way finish without touching it.
  bool closed_ = false;
};

}  // namespace quillet::win32
