/*
 * Shows a candidate's named steps above an input box and a read-only output box, and reruns the
 * step chain whenever the input changes. The chain's result replaces the whole output each time;
 * the output stays empty until the first edit, since the constructor never applies the chain. The
 * copy button puts the output on the clipboard, and close accepts the dialog. The GuessContext is
 * held by reference, so it has to outlive the dialog.
 */
#include "gui/steps_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

#include "guess/view/window_texts.h"

namespace quillet {

StepsDialog::StepsDialog(const GuessContext& context, const QString& steps, StepChain chain,
                         QWidget* parent)
    : QDialog(parent),
      context_(context),
      chain_(std::move(chain)),
      input_(new QPlainTextEdit(this)),
      output_(new QPlainTextEdit(this)) {
  setWindowTitle(QString::fromUtf8(window_texts::kApplyStepsTitle));
  setObjectName(QStringLiteral("步骤"));
  resize(560, 380);
  auto* named = new QLabel(steps, this);
  named->setObjectName(QStringLiteral("步骤名"));
  named->setTextInteractionFlags(Qt::TextSelectableByMouse);
  named->setWordWrap(true);
  output_->setReadOnly(true);
  // Text with no spaces still breaks at the box's edge.
  for (QPlainTextEdit* box : {input_, output_}) box->setWordWrapMode(QTextOption::WrapAnywhere);
  // textChanged fires on each edit, so each keystroke runs the chain again over the entire input.
  connect(input_, &QPlainTextEdit::textChanged, this, &StepsDialog::Apply);

  auto* copy = new QPushButton(QString::fromUtf8(window_texts::kCopyResult), this);
  connect(copy, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(output_->toPlainText()); });
  auto* close = new QPushButton(QString::fromUtf8(window_texts::kClose), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copy);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(named);
  layout->addWidget(new QLabel(QString::fromUtf8(window_texts::kApplyStepsInput), this));
  layout->addWidget(input_, 1);
  layout->addWidget(new QLabel(QString::fromUtf8(window_texts::kApplyStepsResult), this));
  layout->addWidget(output_, 1);
  layout->addLayout(buttons);
}

void StepsDialog::Apply() {
  // The chain gets the input as UTF-8 bytes (toStdString) and its result is read back as UTF-8
  // (fromStdString).
  output_->setPlainText(
      QString::fromStdString(chain_.Apply(context_, input_->toPlainText().toStdString())));
}

}  // namespace quillet
