/*
 * Drives GuessWindow on the standard guess context through its accessors. ShowGuess fills the
 * candidate list, the elided label of the guessed text and the notice line, and the buttons act on
 * the current list item. Copy puts a candidate's whole text on the clipboard. Use is enabled only
 * for text candidates, and Steps only for candidates with steps. Open and Steps create dialogs
 * reachable through LastDialog. The window must stay within the screen width, and alike results
 * must be shown from where they part.
 */
#include "gui/guess_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "guess/test_language.h"
#include "gui/content_dialog.h"
#include "gui/elided_label.h"
#include "gui/steps_dialog.h"

namespace quillet {
namespace {

// A long paste: a sentence, URL-encoded over UTF-8, to 2,000 characters.
QString LongEncodedText() {
  QString text;
  while (text.size() < 2000)
    text += QStringLiteral("%E4%B8%AD%E6%96%87%E6%98%AF%E4%B8%80%E7%A7%8D%E8%AF%AD%E8%A8%80");
  // The pattern is repeated past 2,000 characters and then cut to exactly 2,000, which may split
  // an escape.
  text.resize(2000);
  return text;
}

TEST(GuessWindowTest, FitsTheScreenWhateverTheTextAndShowsItWholeInTooltips) {
  GuessWindow window(StandardGuessContext());
  // The frame width and the minimum size hint must both stay within the screen's available width.
  const int screen = window.screen()->availableGeometry().width();
  const QString text = LongEncodedText();
  window.ShowGuess(text);
  ASSERT_GT(window.Candidates()->topLevelItemCount(), 0);
  EXPECT_LE(window.frameGeometry().width(), screen);
  EXPECT_LE(window.minimumSizeHint().width(), screen);
  // WholeText keeps every character, while the label's visible text is elided to fit.
  EXPECT_EQ(window.Guessed()->WholeText().size(), 2000);
  EXPECT_LT(window.Guessed()->text().size(), 2000);  // cut to the window's width
  EXPECT_TRUE(window.Guessed()->toolTip().contains(QStringLiteral("%E4%B8%AD%E6")));

  // The longest result is there whole, to copy.
  const QTreeWidgetItem* first = window.Candidates()->topLevelItem(0);
  // Each item keeps its candidate's full text under Qt::UserRole, apart from the shortened text in
  // column 0.
  const QString whole = first->data(0, Qt::UserRole).toString();
  EXPECT_GT(whole.size(), 200) << whole.toStdString();
  // A list row shows at most 200 characters and an ellipsis.
  EXPECT_LE(first->text(0).size(), 201);  // what the list shows of it
  EXPECT_TRUE(first->toolTip(0).contains(whole.left(20)));
  // Copy takes the whole text, not the shown one, and confirms in the notice line.
  window.CopyButton()->click();
  EXPECT_EQ(QApplication::clipboard()->text(), whole);
  EXPECT_EQ(window.Notice()->text(), QString::fromUtf8("已复制"));

  // A short text after it: the window does not keep the long one's width.
  window.ShowGuess(QStringLiteral("%D6%D0"));
  // After a short text the minimum width shrinks again and the notice is cleared.
  EXPECT_LE(window.minimumSizeHint().width(), 400);
  EXPECT_TRUE(window.Notice()->text().isEmpty());
}

TEST(GuessWindowTest, EscapeClosesIt) {
  GuessWindow window(StandardGuessContext());
  window.ShowGuess(QStringLiteral("%D6%D0"));
  // Making the window active lets the key event reach it; Escape sent to the list closes the whole
  // window.
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(window.isVisible());
  QTest::keyClick(window.Candidates(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST(GuessWindowTest, AFileIsNoTestTextAndAnEmptyTextHasNothingToCopy) {
  GuessWindow window(StandardGuessContext());
  // Some readings of this base64 text are files, listed as their type in brackets.
  window.ShowGuess(
      QStringLiteral("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk"
                     "YPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="));
  QTreeWidget* list = window.Candidates();
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    list->setCurrentItem(list->topLevelItem(i));
    // The test takes a leading '[' as a file row: Use must be disabled exactly there.
    EXPECT_EQ(window.UseButton()->isEnabled(), !list->topLevelItem(i)->text(0).startsWith('['))
        << list->topLevelItem(i)->text(0).toStdString();
  }
  // An empty text clears the list, disables Copy and Use, and puts a prompt in the label.
  window.ShowGuess(QString());
  EXPECT_EQ(list->topLevelItemCount(), 0);
  EXPECT_FALSE(window.CopyButton()->isEnabled());
  EXPECT_FALSE(window.UseButton()->isEnabled());
  EXPECT_EQ(window.Guessed()->WholeText(), QString::fromUtf8("请输入测试文本！！"));
}

TEST(GuessWindowTest, ACandidateOpensWholeWithItsBytesInHexadecimal) {
  GuessWindow window(StandardGuessContext());
  window.ShowGuess(
      QStringLiteral("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk"
                     "YPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="));
  QTreeWidget* list = window.Candidates();
  int file = -1;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    // The last file row found is the one opened.
    if (list->topLevelItem(i)->text(0).startsWith('[')) file = i;
  }
  ASSERT_GE(file, 0);
  list->setCurrentItem(list->topLevelItem(file));
  window.OpenButton()->click();
  auto* dialog = dynamic_cast<ContentDialog*>(window.LastDialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->TextBox()->toPlainText().startsWith(QStringLiteral("[PNG image data")));
  // The hex tab is filled only when shown, so it is selected first; it must hold the file's bytes,
  // starting with the PNG signature.
  dialog->Tabs()->setCurrentWidget(dialog->HexBox());  // the file's bytes, not its name
  EXPECT_TRUE(dialog->HexBox()->toPlainText().startsWith(
      QStringLiteral("00000000  89 50 4e 47 0d 0a 1a 0a")))
      << dialog->HexBox()->toPlainText().toStdString();
  dialog->close();
}

TEST(GuessWindowTest, AlikeResultsAreShownFromWhereTheyPartAndTheStepsTakeToAnotherText) {
  GuessWindow window(StandardGuessContext());
  window.ShowGuess(QStringLiteral("JUU0JUI4JUFEJUU2JTk2JTg3"));
  QTreeWidget* list = window.Candidates();
  // The top reading comes from two steps, joined by an arrow in column 1.
  ASSERT_EQ(list->topLevelItem(0)->text(1), QString::fromUtf8("BASE64解码 → URL解码UTF8"));
  list->setCurrentItem(list->topLevelItem(0));
  ASSERT_TRUE(window.StepsButton()->isEnabled());
  window.StepsButton()->click();
  auto* dialog = dynamic_cast<StepsDialog*>(window.LastDialog());
  ASSERT_NE(dialog, nullptr);
  // Setting the dialog's input reruns the chosen steps at once, so the output is the new text's
  // decoding.
  dialog->Input()->setPlainText(QStringLiteral("JUU2JUI1JThCJUU4JUFGJTk1"));
  EXPECT_EQ(dialog->Output()->toPlainText(), QString::fromUtf8("测试"));
  dialog->close();

  // The text as it stands has no steps to lend.
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    list->setCurrentItem(list->topLevelItem(i));
    // Only the row for the text as it stands, whose steps read 原文, has no steps to lend.
    EXPECT_EQ(window.StepsButton()->isEnabled(),
              list->topLevelItem(i)->text(1) != QString::fromUtf8("原文"));
  }

  // Five readings of one long URL: the list shows each from where it parts from the others.
  window.ShowGuess(
      QStringLiteral("https://www.example.com/search/results?query=%E4%B8%AD%E6%96%87"
                     "&page=1"));
  // The readings share the long start of the address, so every row begins with an ellipsis and the
  // host name is cut away.
  ASSERT_GT(list->topLevelItemCount(), 1);
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    EXPECT_TRUE(list->topLevelItem(i)->text(0).startsWith(QString::fromUtf8("…")))
        << list->topLevelItem(i)->text(0).toStdString();
    EXPECT_FALSE(list->topLevelItem(i)->text(0).contains(QStringLiteral("www.example")));
  }
}

}  // namespace
}  // namespace quillet
