#pragma once

#include <QWidget>

#include "guess/guess.h"
#include "text/values.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace quillet {

// The non-modal window "猜测原文": the candidates for what a text was before it was encoded,
// best first, each with its result, the steps that led to it and its score. The selected
// result copies to the clipboard (the button, or Ctrl+C in the list).
class GuessWindow : public QWidget {
 public:
  explicit GuessWindow(GuessContext context, QWidget* parent = nullptr);

  // Guesses the text, lists the candidates, and shows the window in front.
  void ShowGuess(const QString& text);

  QTreeWidget* Candidates() const { return candidates_; }
  QPushButton* CopyButton() const { return copy_button_; }

 private:
  void CopySelectedResult();

  GuessContext context_;
  QLabel* guessed_;
  QTreeWidget* candidates_;
  QPushButton* copy_button_;
};

}  // namespace quillet
