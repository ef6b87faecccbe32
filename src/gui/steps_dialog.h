#pragma once

#include <QDialog>

#include "guess/guess.h"
#include "guess/search/apply_steps.h"

class QLabel;
class QPlainTextEdit;

namespace quillet {

// A candidate's steps taken to another text: what is typed or pasted into the upper box comes
// out of the chain in the lower one as it is typed.
class StepsDialog : public QDialog {
 public:
  // steps: as the candidate names them; chain: what they stand for.
  StepsDialog(const GuessContext& context, const QString& steps, StepChain chain,
              QWidget* parent = nullptr);

  QPlainTextEdit* Input() const { return input_; }
  QPlainTextEdit* Output() const { return output_; }

 private:
  void Apply();

  const GuessContext& context_;
  StepChain chain_;
  QPlainTextEdit* input_;
  QPlainTextEdit* output_;
};

}  // namespace quillet
