/*
 * Checks two parts. ContentDialog shows a text in one tab and its bytes as a hex dump in another.
 * SaveBytes writes raw bytes to a path and reports a reason when it cannot.
 */
#include "gui/content_dialog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

namespace quillet {
namespace {

TEST(ContentDialogTest, ShowsTheTextAndItsBytesInHexadecimalOnlyWhenAsked) {
  ContentDialog dialog(QStringLiteral("t"), QString::fromUtf8("中"), "\xD6\xD0");
  EXPECT_EQ(dialog.TextBox()->toPlainText(), QString::fromUtf8("中"));
  EXPECT_TRUE(dialog.TextBox()->isReadOnly());
  EXPECT_TRUE(dialog.HexBox()->toPlainText().isEmpty());  // a row of megabytes waits for the tab
  dialog.Tabs()->setCurrentWidget(dialog.HexBox());
  const QString hex = dialog.HexBox()->toPlainText();
  // The GBK bytes D6 D0 follow the eight-digit offset; neither is printable ASCII, so the closing
  // column is two dots.
  EXPECT_TRUE(hex.startsWith(QStringLiteral("00000000  d6 d0 "))) << hex.toStdString();
  EXPECT_TRUE(hex.trimmed().endsWith(QStringLiteral("|..|"))) << hex.toStdString();
}

TEST(ContentDialogTest, SavesTheExactBytesOrSaysWhyNot) {
  QTemporaryDir folder;
  // Five bytes, including a zero, 0xFF and CR LF, are given with their length, so the saved file
  // must match byte for byte.
  const std::string bytes("a\0\xFF\r\n", 5);
  QString why;
  const QString path = folder.filePath(QStringLiteral("saved"));
  ASSERT_TRUE(SaveBytes(path, bytes, why));
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray(bytes.data(), 5));
  // A path under folders that do not exist fails, and why gets a message.
  EXPECT_FALSE(SaveBytes(folder.filePath(QStringLiteral("no/such/folder/x")), bytes, why));
  EXPECT_FALSE(why.isEmpty());
}

}  // namespace
}  // namespace quillet
