#pragma once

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
// best first, each with its result, the steps that led to it and its score. The selected
// result copies to the clipboard (the button, or Ctrl+C in the list), or becomes the test text
// ("用作测试文本"). However long the text and its results, the window fits the screen: they are
// cut to its width, and shown whole in their tooltips. Escape closes it.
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
  // What "用作测试文本" does with the chosen result, given as the source box takes it.
  void SetOnUseAsTestText(std::function<void(const QString&)> use);

  QTreeWidget* Candidates() const { return candidates_; }
  QPushButton* CopyButton() const { return copy_button_; }
  QPushButton* UseButton() const { return use_button_; }
  // The line that says a result was copied; empty when there is nothing to say.
  QLabel* Notice() const { return notice_; }
  ElidedLabel* Guessed() const { return guessed_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CopySelectedResult();
  void UseSelectedResult();
  void FitTheScreen();

  GuessContext context_;
  ElidedLabel* guessed_;
  QTreeWidget* candidates_;
  QLabel* notice_;
  QPushButton* use_button_;
  QPushButton* copy_button_;
  QTimer notice_timer_;
  std::function<void(const QString&)> use_;
};

}  // namespace quillet
