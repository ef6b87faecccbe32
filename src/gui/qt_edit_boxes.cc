#include "gui/qt_edit_boxes.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/edge_encoding.h"

namespace quillet {
namespace {

Text FromQString(const QString& string) { return GbkFromUtf16(string.toStdU16String()); }

}  // namespace

// CR LF is one line break in the box; Qt keeps line breaks as "\n" in plain text.
QString ResultBoxString(const Text& text) {
  QString string = QString::fromStdU16String(Utf16FromGbk(text));
  string.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return string;
}

Text FromResultBoxString(QString string) {
  string.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return FromQString(string);
}

Text ReadLineEdit(const QLineEdit& box) { return FromQString(box.text()); }

Text ReadResultBox(const QPlainTextEdit& box) { return FromResultBoxString(box.toPlainText()); }

void SetResultBox(QPlainTextEdit& box, const Text& text) {
  box.setPlainText(ResultBoxString(text));
}

void AppendToResultBox(QPlainTextEdit& box, const Text& text) {
  QTextDocument* document = box.document();
  QTextCursor cursor(document);
  cursor.movePosition(QTextCursor::End);
  box.setTextCursor(cursor);
  const bool undoable = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);
  cursor.insertText(ResultBoxString(text));
  document->setUndoRedoEnabled(undoable);
  box.setTextCursor(cursor);
  box.ensureCursorVisible();
}

void ShowTaskModalMessageBox(const Text& text, const Text& title) {
  QMessageBox box(QMessageBox::NoIcon, ResultBoxString(title), ResultBoxString(text),
                  QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace quillet
