#pragma once

#include <QDialog>

#include <string>
#include <string_view>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace quillet {

// Writes the bytes to the file as they are; false, with why, when it cannot.
bool SaveBytes(const QString& path, std::string_view bytes, QString& why);

// A row's result or a candidate opened whole: its text, its bytes in hexadecimal (worked out
// when that tab is first shown: a row of a long text is megabytes), 复制 for the text and 保存…
// for the exact bytes.
class ContentDialog : public QDialog {
 public:
  // text: as it shows; bytes: the exact bytes that 保存… writes and the hex view shows.
  ContentDialog(const QString& title, const QString& text, std::string bytes,
                QWidget* parent = nullptr);

  QTabWidget* Tabs() const { return tabs_; }
  QPlainTextEdit* TextBox() const { return text_box_; }
  QPlainTextEdit* HexBox() const { return hex_box_; }
  QPushButton* CopyButton() const { return copy_button_; }
  QPushButton* SaveButton() const { return save_button_; }

  // Writes the bytes to the file; false (and says why in the dialog) when it cannot.
  bool SaveTo(const QString& path);

 private:
  void ShowHex();

  std::string bytes_;
  QTabWidget* tabs_;
  QPlainTextEdit* text_box_;
  QPlainTextEdit* hex_box_;
  QPushButton* copy_button_;
  QPushButton* save_button_;
  bool hex_shown_ = false;
};

}  // namespace quillet
