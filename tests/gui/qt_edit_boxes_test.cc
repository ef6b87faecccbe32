/*
 * Tests the helpers that carry text between Qt edit boxes and GBK byte strings. A line edit is
 * read as GBK, with "?" for characters GBK lacks. A result box is set and appended to with CR LF
 * on the byte side, U+FFFD for bytes that are not GBK, and labels formatted apart from results.
 * Appends must leave the caret and selection alone, and the message box is checked from inside its
 * own modal loop.
 */
#include "gui/qt_edit_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "guess/view/window_layout.h"
#include "test_support.h"

namespace quillet {
namespace {

TEST(QtEditBoxesTest, TheSourceBoxReadsAsGbkWithQuestionMarksForTheRest) {
  QLineEdit box;
  box.setText(QString::fromUtf8("中文 a€😀Å"));
  // 中文 gives D6 D0 CE C4 and € the single byte 80, while 😀, two UTF-16 units, and Å each become
  // one "?".
  EXPECT_EQ(ReadLineEdit(box), Text("\xD6\xD0\xCE\xC4 a\x80??"));
}

TEST(QtEditBoxesTest, LineBreaksAreCrLfOnTheTextSide) {
  QPlainTextEdit box;
  SetResultBox(box, "head\r\n");
  AppendToResultBox(box, "one\r\n");
  AppendToResultBox(box, "\xD6\xD0\r\n");
  EXPECT_EQ(box.toPlainText(), QString::fromUtf8("head\none\n中\n"));
  EXPECT_EQ(ReadResultBox(box), Text("head\r\none\r\n\xD6\xD0\r\n"));
  // Three line breaks give four blocks, the last one empty.
  EXPECT_EQ(box.document()->blockCount(), 4);
}

TEST(QtEditBoxesTest, BytesThatAreNotGbkShowAsReplacementCharacters) {
  QPlainTextEdit box;
  SetResultBox(box, "a\xD6");
  AppendToResultBox(box, "\x81 b");
  // D6 followed by 81 would form one GBK pair, so two replacement characters show that each append
  // is decoded on its own, never joined with the previous call's trailing byte.
  EXPECT_EQ(box.toPlainText(), QString::fromUtf8("a\uFFFD\uFFFD b"));
}

TEST(QtEditBoxesTest, AppendGoesToTheEndLeavesTheCaretAndCannotBeUndone) {
  QPlainTextEdit box;
  box.setPlainText(QStringLiteral("typed"));
  QTextCursor selection = box.textCursor();
  selection.setPosition(0);
  selection.setPosition(3, QTextCursor::KeepAnchor);
  box.setTextCursor(selection);
  AppendToResultBox(box, " more");
  EXPECT_EQ(box.toPlainText(), QStringLiteral("typed more"));
  EXPECT_EQ(box.textCursor().selectedText(), QStringLiteral("typ"));  // the selection stays
  EXPECT_FALSE(box.document()->isUndoAvailable());

  // After a set, the caret stays at the start however much is appended.
  SetResultBox(box, "head\r\n");
  AppendToResultBox(box, "row\r\n");
  EXPECT_EQ(box.textCursor().position(), 0);
}

TEST(QtEditBoxesTest, LabelsAreDrawnInTheirOwnColourAndWeight) {
  QPlainTextEdit box;
  SetResultBox(box, Text());
  // "head" and "  RC4" are labels; the result between them is not.
  AppendToResultBox(box, "head\r\nBF,7A,  RC4\r\n", {{0, 5}, {12, 6}});
  // Places below count characters in the shown text, where each CR LF is one character: 5 is the B
  // and 10 the last comma of the result.
  EXPECT_EQ(box.toPlainText(), QStringLiteral("head\nBF,7A,  RC4\n"));
  const auto format_at = [&box](int place) {
    QTextCursor cursor(box.document());
    cursor.setPosition(place + 1);  // the format of the character before the cursor
    return cursor.charFormat();
  };
  for (const int label : {0, 3, 12, 16}) {
    EXPECT_EQ(format_at(label).foreground().color(), QColor(QRgb(kLabelColor))) << label;
    EXPECT_EQ(format_at(label).fontWeight(), QFont::Bold) << label;
  }
  for (const int result : {5, 10}) {
    EXPECT_NE(format_at(result).foreground().color(), QColor(QRgb(kLabelColor))) << result;
    EXPECT_NE(format_at(result).fontWeight(), QFont::Bold) << result;
  }
}

TEST(QtEditBoxesTest, TheMessageBoxHasItsTextTitleAndOneOkButtonOnTop) {
  QString text;
  QString title;
  int buttons = 0;
  bool plain = false;
  bool application_modal = false;
  bool on_top = false;
  // Starts true, so the check on it passes only if the timer really read the box.
  bool owned = true;
  // The call below blocks in the modal box's loop; this zero-delay timer fires inside that loop,
  // and clicking Ok lets the call return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    buttons = static_cast<int>(box->buttons().size());
    plain = box->icon() == QMessageBox::NoIcon;
    application_modal = box->windowModality() == Qt::ApplicationModal;
    on_top = (box->windowFlags() & Qt::WindowStaysOnTopHint) != 0;
    owned = box->parentWidget() != nullptr;
    box->button(QMessageBox::Ok)->click();
  });
  ShowTaskModalMessageBox("\xC7\xEB\xCA\xE4\xC8\xEB", "Marrowby");  // 请输入
  EXPECT_EQ(text, QString::fromUtf8("请输入"));
  EXPECT_EQ(title, QStringLiteral("Marrowby"));
  EXPECT_EQ(buttons, 1);
  EXPECT_TRUE(plain);
  EXPECT_TRUE(application_modal);
  EXPECT_TRUE(on_top);
  EXPECT_FALSE(owned);
}

}  // namespace
}  // namespace quillet
