#pragma once

#include <QWidget>

#include <map>
#include <optional>
#include <vector>

#include "guess/guess.h"
#include "guess/view/row_marks.h"
#include "guess/view/window_files.h"
#include "guess/view/window_run.h"
#include "gui/qt_event_pump.h"
#include "report/report_window.h"

class QCloseEvent;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QResizeEvent;
class QShowEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPoint;
class QPushButton;
class QTimer;

namespace quillet {

class ContentDialog;
class ElidedLabel;
class GuessWindow;

// The program's one window: a label, the one-line source box, the run button and the result
// box, at their designed places when the window has its designed size, where it starts and
// which is its least; the boxes grow with the window. A click on the button (or Enter in the
// source box) runs a report, after which the results that read as natural text, where the test
// text does not, are marked, and the status line under the result box gives the best guess of
// what the text was (a click on it opens the guess) and the characters GBK lacks that became
// "?". Ctrl+G, or "猜测原文" in either box's context menu, guesses what a text was before it
// was encoded; the guess's window then follows the source box and each run. While the window
// lives, PumpEvents hands pending events to Qt, and a run lets events through after each row:
// the status line shows how far it got, and Esc or 取消 stops it at the next row. The result box
// is read-only, its header and label lines apart from the results; a long report is shown from
// its header. Under the status line: the RC4 key rows 1 and 2 take, and a file opened (or
// dropped) as the test text, its bytes read as GBK or UTF-8 as chosen. The result box's menu
// opens the row under the pointer whole, with its bytes in hexadecimal, and saves its bytes.
class MainWindow : public QWidget, private ReportWindow {
 public:
  explicit MainWindow(GuessContext guess, QWidget* parent = nullptr);

  QLineEdit* SourceBox() const { return source_box_; }
  QPlainTextEdit* ResultBox() const { return result_box_; }
  QPushButton* RunButton() const { return run_button_; }
  ElidedLabel* StatusLine() const { return status_line_; }
  QLineEdit* KeyBox() const { return key_box_; }
  QComboBox* CharsetBox() const { return charset_box_; }
  QPushButton* CancelButton() const { return cancel_button_; }
  bool Running() const { return runs_.UnderWay(); }
  // Stops every run under way at its next row.
  void CancelRuns();
  // Opens the file as the test text, read in the charset the box names; false when it cannot
  // be read (the status line says why).
  bool OpenFile(const QString& path);
  // The row whose result or label line holds the box's place (a position in its document):
  // its number and its result's exact bytes, worked out again from the run's text and key;
  // none for the header.
  using RowBytes = RunInputs::Row;
  std::optional<RowBytes> RowAt(int place) const { return run_inputs_.RowAt(box_layout_, place); }
  // Opens the row at the place whole (text, hexadecimal, copy, save); the dialog, or null.
  ContentDialog* ViewRow(int place);
  // Null until the first guess.
  GuessWindow* Guesses() const { return guess_window_; }

  // What a guess from the box takes: its selection, or else the source box's text.
  void GuessFrom(QWidget* box);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void OnRunClicked();
  void ChooseFile();
  void SaveRow(int place);
  Text KeyText() const;
  GuessLimits Limits() const;
  void InsertPendingText();
  // Whether the end of the box is in view, where appended text would show. A run appends only
  // then: each insertion repaints the box, and Qt shapes a block in view anew for every paint
  // (0.18 s for row 1 of a 5 MB text, 15 MB), so appending rows nobody sees waits for the run's
  // end.
  bool EndOfReportInView() const;
  void ShowContextMenu(QWidget* box, const QPoint& at);
  void LayOut();
  GuessWindow& MadeGuessWindow();
  // The status line and an open guess window after a run of text, typed as typed.
  void SayWhatTheRunFound(const QString& typed, const Text& text);
  bool GuessWindowOpen() const;
  // An open guess window guesses the source box's text once the typing pauses.
  void FollowTheSourceBox();

  // What a run does to the window.
  Text ReadSourceText() override;
  void SetResultText(const Text& text) override;
  void AppendResultText(const Text& text) override;
  void ShowMessageBox(const Text& text, const Text& title) override;

  GuessContext guess_;
  QLabel* label_;
  QLineEdit* source_box_;
  QPushButton* run_button_;
  QPlainTextEdit* result_box_;
  ElidedLabel* status_line_;
  QLabel* key_label_;
  QLineEdit* key_box_;
  QPushButton* open_button_;
  QComboBox* charset_box_;
  QPushButton* cancel_button_;
  GuessWindow* guess_window_ = nullptr;
  QTimer* follow_timer_;
  // The last run's text as typed, which the status line speaks of.
  QString status_text_;
  // The runs under way; a run that ends after a later one began (nested in it) leaves the
  // status line to that one.
  WindowRuns runs_;
  RunInputs run_inputs_;
  // The file the source box shows, while it shows it unchanged.
  std::optional<OpenedText> opened_;
  // What the run appended since events were last processed. Nobody can see or touch the box in
  // between, and Qt lays out the end of the box on every insertion: inserting a row of
  // megabytes that a later row pushes out of view would only be laid out in vain.
  Text pending_text_;
  // The box as the runs laid it out, the pending text included: the marks go where it says.
  ResultBoxLayout box_layout_;
  QtEventPump pump_;
  // Once the window is closed the runs still under way finish without touching it.
  bool closed_ = false;
};

}  // namespace quillet
