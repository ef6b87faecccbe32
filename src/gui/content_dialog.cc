/*
 * Shows one result whole in a dialog with a text tab and a hex tab, plus copy, save and close
 * buttons. The shown text and the exact bytes are kept apart: copying takes the text box's text,
 * while saving and the hex view use the bytes. The hex dump is built once, the first time its tab
 * becomes current, so opening a large row does not pay for it up front.
 */
#include "gui/content_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextOption>
#include <QVBoxLayout>

#include "guess/view/window_hex.h"
#include "guess/view/window_texts.h"

namespace quillet {
namespace {

QPlainTextEdit* ReadOnlyBox(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setReadOnly(true);
  // The box is read-only, yet its text can still be selected with the mouse or keyboard for
  // copying.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return box;
}

}  // namespace

bool SaveBytes(const QString& path, std::string_view bytes, QString& why) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
          static_cast<qint64>(bytes.size()) &&
      file.flush()) {
    return true;
  }
  why = file.errorString();
  return false;
}

ContentDialog::ContentDialog(const QString& title, const QString& text, std::string bytes,
                             QWidget* parent)
    : QDialog(parent),
      bytes_(std::move(bytes)),
      tabs_(new QTabWidget(this)),
      text_box_(ReadOnlyBox(this)),
      hex_box_(ReadOnlyBox(this)),
      copy_button_(new QPushButton(QString::fromUtf8(window_texts::kCopyText), this)),
      save_button_(new QPushButton(QString::fromUtf8(window_texts::kSave), this)) {
  setWindowTitle(title);
  setObjectName(QStringLiteral("内容"));
  resize(640, 420);
  // Results are long runs without spaces, as in the report.
  text_box_->setWordWrapMode(QTextOption::WrapAnywhere);
  text_box_->setPlainText(text);
  // No wrapping and a fixed-width font keep the dump's columns aligned.
  hex_box_->setLineWrapMode(QPlainTextEdit::NoWrap);
  hex_box_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  tabs_->addTab(text_box_, QString::fromUtf8(window_texts::kTextTab));
  tabs_->addTab(hex_box_, QString::fromUtf8(window_texts::kHexTab));
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    // Only switching to the hex tab builds the dump; the text tab, added first, starts as the
    // current tab.
    if (tabs_->widget(tab) == hex_box_) ShowHex();
  });

  auto* close = new QPushButton(QString::fromUtf8(window_texts::kClose), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(copy_button_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(text_box_->toPlainText()); });
  connect(save_button_, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8(window_texts::kSave));
    // An empty path means the file dialog was cancelled, so nothing is written.
    if (!path.isEmpty()) SaveTo(path);
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copy_button_);
  buttons->addWidget(save_button_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
}

void ContentDialog::ShowHex() {
  // The flag makes later switches to the tab reuse the dump already set.
  if (hex_shown_) return;
  hex_shown_ = true;
  hex_box_->setPlainText(QString::fromStdString(HexDump(bytes_)));
}

bool ContentDialog::SaveTo(const QString& path) {
  QString why;
  if (SaveBytes(path, bytes_, why)) return true;
  // The warning is titled like the dialog and carries the reason SaveBytes gave.
  QMessageBox::warning(this, windowTitle(), why);
  return false;
}

}  // namespace quillet
