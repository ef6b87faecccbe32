/*
 * Carries texts between GBK Text and the UTF-16 strings of Qt's boxes, so that a CR LF in a Text
 * is a single "\n" in the result box and turns back into CR LF when the box is read.
 * AppendToResultBox converts the whole text once, then inserts it at the end in one edit block,
 * cutting it at the label stretches to give those bold, coloured runs. It leaves undo out of the
 * insertion and puts the caret back where it was if the insertion moved it.
 * ShowTaskModalMessageBox shows a text and title through the same conversion.
 */
#include "gui/qt_edit_boxes.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "guess/view/window_layout.h"
#include "platform/edge_encoding.h"

namespace quillet {
namespace {

Text FromQString(const QString& string) { return GbkFromUtf16(string.toStdU16String()); }

}  // namespace

// CR LF is one line break in the box; Qt keeps line breaks as "\n" in plain text.
QString ResultBoxString(const Text& text) {
  QString string = QString::fromStdU16String(Utf16FromGbk(text));
  // Done before anything counts positions: the string's length is then the room the text takes in
  // the document, and label stretches are counted in it. "a\r\nb" (4 bytes) becomes "a\nb", 3
  // positions.
  string.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return string;
}

Text FromResultBoxString(QString string) {
  // Every line break goes back to CR LF, so ReadResultBox gives the line ends of the Text side.
  string.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return FromQString(string);
}

Text ReadLineEdit(const QLineEdit& box) { return FromQString(box.text()); }

Text ReadResultBox(const QPlainTextEdit& box) { return FromResultBoxString(box.toPlainText()); }

void SetResultBox(QPlainTextEdit& box, const Text& text) {
  box.setPlainText(ResultBoxString(text));
}

void AppendToResultBox(QPlainTextEdit& box, const Text& text,
                       const std::vector<BoxStretch>& labels) {
  QTextDocument* document = box.document();
  // The caret's anchor and position are taken before the insertion, to tell afterwards whether it
  // moved.
  const QTextCursor caret = box.textCursor();
  const int anchor = caret.anchor();
  const int position = caret.position();
  QTextCharFormat result_format;
  QTextCharFormat label_format;
  label_format.setForeground(QColor(QRgb(kLabelColor)));
  label_format.setFontWeight(QFont::Bold);
  const QString string = ResultBoxString(text);
  QTextCursor end(document);
  end.movePosition(QTextCursor::End);
  // The document's own undo setting is kept and put back after the edit block.
  const bool undoable = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);
  // One edit: the document is laid out once, and then only where the box shows it.
  end.beginEditBlock();
  // at is where the next plain stretch begins; the clamps keep each label within the string and
  // after the previous one. For a 10-unit string and a label {3, 4}: 0–3 goes in plain, 3–7 bold,
  // at becomes 7, and 7–10 goes in plain after the loop. A label {12, 2} clamps to 10–10 and
  // inserts nothing.
  qsizetype at = 0;
  for (const BoxStretch& label : labels) {
    const qsizetype start = std::clamp<qsizetype>(label.start, at, string.size());
    const qsizetype stop =
        std::clamp<qsizetype>(qsizetype{label.start} + label.length, start, string.size());
    if (start > at) end.insertText(string.mid(at, start - at), result_format);
    if (stop > start) end.insertText(string.mid(start, stop - start), label_format);
    at = stop;
  }
  if (at < string.size()) end.insertText(string.mid(at), result_format);
  end.endEditBlock();
  document->setUndoRedoEnabled(undoable);
  // A caret at the end (in an empty box, the start) would have moved along: it stays put.
  if (box.textCursor().anchor() != anchor || box.textCursor().position() != position) {
    QTextCursor kept(document);
    kept.setPosition(anchor);
    kept.setPosition(position, QTextCursor::KeepAnchor);
    box.setTextCursor(kept);
  }
}

void ShowTaskModalMessageBox(const Text& text, const Text& title) {
  QMessageBox box(QMessageBox::NoIcon, ResultBoxString(title), ResultBoxString(text),
                  QMessageBox::Ok);
  // Modal for the whole application and kept above other windows; exec blocks until OK or close.
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace quillet
