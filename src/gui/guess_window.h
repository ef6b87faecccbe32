#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

#include "guess/guess.h"
#include "text/values.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace quillet {

class ElidedLabel;

// The non-modal window "猜测原文": the candidates for what a text was before it was encoded,
// best first, each with its result, the steps that led to it and its score; results that start
// alike are shown from where they part. The selected result copies to the clipboard (the button,
// or Ctrl+C in the list), becomes the test text ("用作测试文本"), opens whole with its bytes in
// hexadecimal ("打开…"), or lends its steps to another text ("用于其他文本…"). However long the
// text and its results, the window fits the screen: they are cut to its width, and shown whole
// in their tooltips. Escape closes it.
class GuessWindow : public QWidget {
 public:
  explicit GuessWindow(GuessContext context, QWidget* parent = nullptr);

  // Guesses the text, lists the candidates, and shows the window in front.
  void ShowGuess(const QString& text);
  // Lists the candidates of text (as GuessOriginal gave them) without bringing the window
  // forward: for a window that follows what the user does elsewhere.
  void ListGuess(const QString& text, const std::vector<Candidate>& candidates);
  // Puts the window beside another, where the screen has room, so that it covers neither.
  void PlaceBeside(const QWidget& other);
  // The limits of the guesses the window makes itself: the RC4 key of the main window's.
  void SetLimits(GuessLimits limits) { limits_ = std::move(limits); }
  // What "用作测试文本" does with the chosen result, given as the source box takes it.
  void SetOnUseAsTestText(std::function<void(const QString&)> use);

  QTreeWidget* Candidates() const { return candidates_; }
  QPushButton* CopyButton() const { return copy_button_; }
  QPushButton* UseButton() const { return use_button_; }
  QPushButton* OpenButton() const { return open_button_; }
  QPushButton* StepsButton() const { return steps_button_; }
  // The dialog the last 打开… or 用于其他文本… made; null before.
  QWidget* LastDialog() const { return last_dialog_; }
  // The line that says a result was copied; empty when there is nothing to say.
  QLabel* Notice() const { return notice_; }
  ElidedLabel* Guessed() const { return guessed_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CopySelectedResult();
  void UseSelectedResult();
  void OpenSelected();
  void ApplySelectedSteps();
  // The candidate of the current row; null when none is.
  const Candidate* Selected() const;
  void FitTheScreen();

  GuessContext context_;
  GuessLimits limits_;
  ElidedLabel* guessed_;
  QTreeWidget* candidates_;
  QLabel* notice_;
  QPushButton* use_button_;
  QPushButton* copy_button_;
  QPushButton* open_button_;
  QPushButton* steps_button_;
  QPointer<QWidget> last_dialog_;
  std::vector<Candidate> listed_;
  QTimer notice_timer_;
  std::function<void(const QString&)> use_;
};

}  // namespace quillet
