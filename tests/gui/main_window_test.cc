#include "gui/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>

#include "guess/test_language.h"
#include "guess/view/window_layout.h"
#include "gui/content_dialog.h"
#include "gui/elided_label.h"
#include "gui/guess_window.h"
#include "gui/qt_edit_boxes.h"
#include "report/fake_window.h"
#include "report/run_report.h"
#include "test_support.h"

namespace quillet {
namespace {

// The window as a user meets it, its widgets found by their designed names.
class MainWindowTest : public testing::Test {
 protected:
  MainWindowTest() {
    window_.show();
    source_ = window_.findChild<QLineEdit*>(QString::fromUtf8("编辑框源文本"));
    result_ = window_.findChild<QPlainTextEdit*>(QString::fromUtf8("编辑框结果文本"));
    button_ = window_.findChild<QPushButton*>(QString::fromUtf8("按钮加密"));
    label_ = window_.findChild<QLabel*>(QString::fromUtf8("标签1"));
  }

  void Click() { QTest::mouseClick(button_, Qt::LeftButton); }
  Text Box() const { return ReadResultBox(*result_); }
  QString Shown() const { return result_->toPlainText(); }

  // What the box shows for a text: line breaks for CR LF, U+FFFD for bytes that are not GBK.
  static QString AsShown(const Text& text) {
    QPlainTextEdit box;
    SetResultBox(box, text);
    return box.toPlainText();
  }

  // The rows of a report made without a window.
  static std::vector<Text> ReportRows(const Text& source) {
    FakeWindow window(source);
    RunReport(window);
    return window.appends;
  }
  static Text Report(const Text& source) {
    Text report(kReportHeader);
    for (const Text& row : ReportRows(source)) report.Append(row);
    return report;
  }

  MainWindow window_{StandardGuessContext()};
  QLineEdit* source_;
  QPlainTextEdit* result_;
  QPushButton* button_;
  QLabel* label_;
};

TEST_F(MainWindowTest, OpensWithTheDesignedControlsAndTexts) {
  ASSERT_NE(source_, nullptr);
  ASSERT_NE(result_, nullptr);
  ASSERT_NE(button_, nullptr);
  ASSERT_NE(label_, nullptr);
  EXPECT_EQ(window_.windowTitle(), QString::fromUtf8("Quillet 写软件找Marrowby"));
  EXPECT_EQ(label_->text(), QString::fromUtf8("测试文本："));
  EXPECT_EQ(button_->text(), QString::fromUtf8("运行"));
  EXPECT_TRUE(source_->text().isEmpty());
  EXPECT_TRUE(result_->toPlainText().startsWith(QString::fromUtf8("       网页上很多文本")));
  EXPECT_FALSE(result_->toPlainText().startsWith(QString(8, QLatin1Char(' '))));
  EXPECT_TRUE(result_->toPlainText().endsWith(QString::fromUtf8("可省掉新手们很多时间！！")));

  EXPECT_EQ(label_->geometry(), QRect(3, 0, 56, 24));
  EXPECT_EQ(source_->geometry(), QRect(61, 0, 251, 24));
  EXPECT_EQ(button_->geometry(), QRect(320, 1, 64, 24));
  EXPECT_EQ(result_->geometry(), QRect(1, 25, 392, 320));
  EXPECT_TRUE(window_.rect().contains(result_->geometry()));
  EXPECT_EQ(window_.minimumSize(), window_.size());  // it starts at its least size

  EXPECT_EQ(source_->font().pixelSize(), 16);
  EXPECT_EQ(result_->font().pixelSize(), 16);
  EXPECT_EQ(result_->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(result_->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_TRUE(result_->isReadOnly());

  // The row of tools under the status line.
  const auto* key = window_.findChild<QLineEdit*>(QString::fromUtf8("编辑框密钥"));
  const auto* open = window_.findChild<QPushButton*>(QString::fromUtf8("按钮打开文件"));
  const auto* charset = window_.findChild<QComboBox*>(QString::fromUtf8("编码"));
  const auto* cancel = window_.findChild<QPushButton*>(QString::fromUtf8("按钮取消"));
  ASSERT_TRUE(key && open && charset && cancel);
  EXPECT_EQ(charset->currentText(), QStringLiteral("GBK"));
  EXPECT_FALSE(cancel->isEnabled());  // nothing to cancel
  for (const QWidget* tool :
       {static_cast<const QWidget*>(key), static_cast<const QWidget*>(open),
        static_cast<const QWidget*>(charset), static_cast<const QWidget*>(cancel)}) {
    EXPECT_TRUE(window_.rect().contains(tool->geometry())) << tool->objectName().toStdString();
    EXPECT_GT(tool->geometry().top(), window_.StatusLine()->geometry().bottom());
  }
}

TEST_F(MainWindowTest, AnEmptyTextLeavesTheHeaderAndShowsTheMessageOnce) {
  std::vector<std::pair<QString, QString>> messages;
  QTimer::singleShot(0, [&messages] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    messages.emplace_back(box->text(), box->windowTitle());
    box->button(QMessageBox::Ok)->click();
  });
  Click();
  EXPECT_EQ(Box(), Text(kReportHeader));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, QString::fromUtf8("请输入测试文本！！"));
  EXPECT_EQ(messages[0].second, QStringLiteral("Marrowby"));
}

TEST_F(MainWindowTest, AClickGivesTheWholeReportShownFromItsHeader) {
  QTest::keyClicks(source_, QStringLiteral("ab"));
  Click();
  EXPECT_EQ(Shown(), AsShown(Report("ab")));
  const Text box = Box();
  std::size_t line_breaks = 0;
  for (auto at = box.View().find("\r\n"); at != std::string_view::npos;
       at = box.View().find("\r\n", at + 2)) {
    ++line_breaks;
  }
  EXPECT_EQ(line_breaks, 28u);
  EXPECT_TRUE(box.View().ends_with("\r\n"));
  QScrollBar* scroll_bar = result_->verticalScrollBar();
  EXPECT_GT(scroll_bar->maximum(), 0);
  EXPECT_EQ(scroll_bar->value(), 0);                   // the header in view
  EXPECT_FALSE(result_->textCursor().hasSelection());  // the caret stayed, selecting nothing
  EXPECT_EQ(result_->textCursor().position(), 0);

  // The header and the label lines in the label's colour, the results not.
  const QString shown = Shown();
  const auto colour_at = [this](int place) {
    QTextCursor cursor(result_->document());
    cursor.setPosition(place + 1);
    return cursor.charFormat().foreground().color();
  };
  const QColor label{QRgb(kLabelColor)};
  EXPECT_EQ(colour_at(shown.indexOf(QStringLiteral("Quillet"))), label);
  EXPECT_EQ(colour_at(shown.indexOf(QString::fromUtf8("RC4加密"))), label);
  EXPECT_EQ(colour_at(shown.indexOf(QString::fromUtf8("gb2312 "))), label);
  EXPECT_NE(colour_at(shown.indexOf(QStringLiteral("BF,7A,"))), label);
}

TEST_F(MainWindowTest, ALongReportOpensAtItsHeaderWhateverItsLength) {
  source_->setText(QString(20000, QLatin1Char('x')));
  Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(result_->verticalScrollBar()->value(), 0);
  EXPECT_EQ(result_->cursorForPosition(QPoint(1, 1)).position(), 0);
  EXPECT_EQ(Shown(), AsShown(Report(Text(std::string(20000, 'x')))));
}

// How dark each of the scroll bar's rows is drawn, between its arrows: what the user sees.
std::vector<int> TrackDarkness(QScrollBar& bar) {
  const QImage image = bar.grab().toImage();
  const int arrow = bar.width();
  std::vector<int> darkness;
  for (int y = arrow; y < image.height() - arrow; ++y) {
    int sum = 0;
    for (int x = 3; x < image.width() - 3; ++x) sum += 255 - qGray(image.pixel(x, y));
    darkness.push_back(sum);
  }
  return darkness;
}

TEST_F(MainWindowTest, TheScrollBarsThumbIsDrawnWhereTheBoxIsScrolledTo) {
  source_->setText(QString::fromUtf8("中文ab"));
  Click();
  QScrollBar& bar = *result_->verticalScrollBar();
  bar.setValue(bar.maximum());
  // At the end the thumb, darker than the track, is at the bottom.
  std::vector<int> rows = TrackDarkness(bar);
  ASSERT_GT(rows.size(), 20u);
  EXPECT_GT(rows[rows.size() - 5], rows[4] + 200) << "the bottom of the track is no darker";
  bar.setValue(bar.minimum());
  rows = TrackDarkness(bar);
  EXPECT_GT(rows[4], rows[rows.size() - 5] + 200) << "the top of the track is no darker";
}

TEST_F(MainWindowTest, ARunMarksTheResultsThatReadNaturallyWhileTheTestTextDoesNot) {
  source_->setText(QStringLiteral("%D6%D0%CE%C4"));
  Click();
  EXPECT_EQ(Shown(), AsShown(Report("%D6%D0%CE%C4")));  // the text as it was, byte for byte
  const QList<QTextEdit::ExtraSelection> marks = result_->extraSelections();
  ASSERT_EQ(marks.size(), 1);
  EXPECT_EQ(marks[0].cursor.selectedText(), QString::fromUtf8("中文"));
  EXPECT_NE(marks[0].format.background(), QBrush());
  // Row 4's result: its label line follows it.
  EXPECT_TRUE(
      Shown().mid(marks[0].cursor.selectionEnd()).startsWith(QString::fromUtf8("  URL解码GBK\n")));

  source_->setText(QString::fromUtf8("中文"));  // reads naturally itself: nothing to point at
  Click();
  EXPECT_TRUE(result_->extraSelections().isEmpty());
}

TEST_F(MainWindowTest, CtrlGOpensTheGuessWindowWithTheOriginalFirst) {
  source_->setText(QStringLiteral("%D6%D0%CE%C4"));
  QApplication::setActiveWindow(&window_);
  source_->setFocus();
  QTest::keyClick(source_, Qt::Key_G, Qt::ControlModifier);
  GuessWindow* guesses = window_.Guesses();
  ASSERT_NE(guesses, nullptr);
  EXPECT_TRUE(guesses->isVisible());
  EXPECT_FALSE(guesses->isModal());
  EXPECT_EQ(guesses->windowTitle(), QString::fromUtf8("猜测原文"));
  const QTreeWidget* list = guesses->findChild<QTreeWidget*>(QString::fromUtf8("候选列表"));
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), QString::fromUtf8("中文"));
  EXPECT_EQ(list->topLevelItem(0)->text(1), QString::fromUtf8("URL解码GBK"));
  EXPECT_TRUE(list->topLevelItem(0)->text(2).endsWith(QString::fromUtf8("可信")));
  guesses->CopyButton()->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("中文"));
  // The main window still runs reports while it is open.
  Click();
  EXPECT_EQ(Shown(), AsShown(Report("%D6%D0%CE%C4")));
}

TEST_F(MainWindowTest, EitherBoxsContextMenuGuessesItsSelection) {
  source_->setText(QStringLiteral("%D6%D0 and more"));
  source_->setSelection(0, 6);
  QString taken;
  QTimer::singleShot(0, [&taken] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text() == QString::fromUtf8("猜测原文")) {
        taken = action->text();
        action->trigger();
      }
    }
    menu->close();
  });
  emit source_->customContextMenuRequested(QPoint(5, 5));
  QTest::qWait(50);
  EXPECT_EQ(taken, QString::fromUtf8("猜测原文"));
  ASSERT_NE(window_.Guesses(), nullptr);
  const QTreeWidget* list = window_.Guesses()->Candidates();
  EXPECT_EQ(list->topLevelItem(0)->text(0), QString::fromUtf8("中"));

  // The result box: a selection there is what is guessed.
  Click();
  QTextCursor selection(result_->document());
  selection.setPosition(Shown().indexOf(QStringLiteral("%25D6")));
  selection.setPosition(Shown().indexOf(QStringLiteral("%25D6")) + 10, QTextCursor::KeepAnchor);
  result_->setTextCursor(selection);  // row 3's start, "%25D6%25D0": two layers over 中
  window_.GuessFrom(result_);
  EXPECT_EQ(list->topLevelItem(0)->text(0), QString::fromUtf8("中"));
  EXPECT_EQ(list->topLevelItem(0)->text(1), QString::fromUtf8("URL解码GBK → URL解码GBK"));
}

TEST_F(MainWindowTest, ChineseTypedIntoTheSourceBoxIsReadAsGbk) {
  QInputMethodEvent typed;  // as an input method commits what the user picked
  typed.setCommitString(QString::fromUtf8("中文"));
  QApplication::sendEvent(source_, &typed);
  Click();
  EXPECT_EQ(Shown(), AsShown(Report("\xD6\xD0\xCE\xC4")));

  // A paste longer than Qt's default limit of 32,767 characters is taken whole.
  source_->clear();
  source_->insert(QString(40000, QLatin1Char('x')));
  EXPECT_EQ(source_->text().size(), 40000);
  Click();
  EXPECT_EQ(Shown(), AsShown(Report(Text(std::string(40000, 'x')))));
}

TEST_F(MainWindowTest, TheResultBoxTakesNoTypingButASelectionAndCopy) {
  QTest::keyClicks(source_, QStringLiteral("x"));
  Click();
  QApplication::setActiveWindow(&window_);
  result_->setFocus();
  QTest::keyClicks(result_, QStringLiteral("typed"));
  QTest::keyClick(result_, Qt::Key_Return);
  QTest::keyClick(result_, Qt::Key_Delete);
  EXPECT_EQ(Shown(), AsShown(Report("x")));
  QTest::keyClick(result_, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(result_, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), Shown());
}

TEST_F(MainWindowTest, ASelectionMadeDuringARunDoesNotReceiveAppendedText) {
  QTest::keyClicks(source_, QStringLiteral("ab"));
  // Runs from the first PumpEvents of the run, in row 3, between two appends.
  QTimer::singleShot(0, [this] {
    QTextCursor selection = result_->textCursor();
    selection.setPosition(2);
    selection.setPosition(8, QTextCursor::KeepAnchor);
    result_->setTextCursor(selection);
  });
  Click();
  EXPECT_EQ(Shown(), AsShown(Report("ab")));
}

TEST_F(MainWindowTest, AClickDuringARunRunsANestedReportBeforeTheRestOfTheFirst) {
  QTest::keyClicks(source_, QStringLiteral("ab"));
  bool clicked = false;
  QTimer::singleShot(0, [this, &clicked] {
    clicked = true;
    source_->setText(QStringLiteral("inner"));
    Click();
  });
  Click();
  ASSERT_TRUE(clicked);
  // The first run let events through after its row 1 when the click came: the nested report
  // replaced row 1, and rows 2 to 27 of the first run follow it.
  Text expected = Report("inner");
  const std::vector<Text> outer = ReportRows("ab");
  for (std::size_t row = 2; row <= outer.size(); ++row) expected.Append(outer[row - 1]);
  EXPECT_EQ(Shown(), AsShown(expected));
}

TEST_F(MainWindowTest, ClosingTheWindowDuringARunEndsItWithoutTouchingTheWindow) {
  QTest::keyClicks(source_, QStringLiteral("ab"));
  QTimer::singleShot(0, [this] { window_.close(); });
  Click();  // returns at the next row: the program can end with its window
  EXPECT_FALSE(window_.isVisible());
  const std::vector<Text> rows = ReportRows("ab");
  EXPECT_EQ(Shown(), AsShown(TextJoin(kReportHeader, rows[0])));  // none after close
  EXPECT_FALSE(window_.Running());
}

TEST_F(MainWindowTest, ARunShowsItsProgressAndEscCancelsItAtTheNextRow) {
  ElidedLabel* status = window_.StatusLine();
  source_->setText(QStringLiteral("%D6%D0%CE%C4"));
  Click();
  ASSERT_TRUE(status->WholeText().startsWith(QString::fromUtf8("猜测：中文")));
  source_->setText(QStringLiteral("ab"));
  QString during;
  bool cancel_enabled = false;
  // Events are let through at a row's end when they were not in the last few milliseconds.
  QTest::qWait(20);
  QTimer::singleShot(0, [&] {  // at the first row's end
    during = status->WholeText();
    cancel_enabled = window_.CancelButton()->isEnabled();
    QApplication::setActiveWindow(&window_);
    QTest::keyClick(&window_, Qt::Key_Escape);
  });
  Click();
  // During the run the line said how far it got, not what the text before was.
  EXPECT_EQ(during, QString::fromUtf8("正在运行：第 1/27 行……（Esc 取消）"));
  EXPECT_TRUE(cancel_enabled);
  EXPECT_EQ(status->WholeText(), QString::fromUtf8("已取消：报告到第 1 行为止"));
  EXPECT_EQ(Shown(), AsShown(TextJoin(kReportHeader, ReportRows("ab")[0])));
  EXPECT_FALSE(window_.CancelButton()->isEnabled());

  // The button cancels too; the next run is whole again.
  QTest::qWait(20);
  QTimer::singleShot(0, [this] { window_.CancelButton()->click(); });
  Click();
  EXPECT_EQ(Shown(), AsShown(TextJoin(kReportHeader, ReportRows("ab")[0])));
  Click();
  EXPECT_EQ(Shown(), AsShown(Report("ab")));
  EXPECT_FALSE(status->WholeText().startsWith(QString::fromUtf8("已取消")));
}

TEST_F(MainWindowTest, TheKeyBoxGivesRowsOneAndTwoTheirKeyAsTheReportToolsKeyDoes) {
  source_->setText(QStringLiteral("ab"));
  window_.KeyBox()->setText(QString::fromUtf8("Key中"));
  Click();
  FakeWindow keyed("ab");
  RunReport(keyed, ReportRowsWithRc4Key("Key\xD6\xD0"));
  EXPECT_EQ(Shown(), AsShown(Text(keyed.box)));
  EXPECT_NE(keyed.appends[0], ReportRows("ab")[0]);  // the key does change row 1
  EXPECT_EQ(keyed.appends[2], ReportRows("ab")[2]);  // and not row 3
  window_.KeyBox()->clear();
  Click();
  EXPECT_EQ(Shown(), AsShown(Report("ab")));
}

TEST_F(MainWindowTest, ARowOpensWholeWithItsBytesAndTheirHexadecimal) {
  // Row 8's result: bytes that are not GBK, which the box shows as U+FFFD.
  source_->setText(QStringLiteral("/w=="));
  window_.KeyBox()->setText(QStringLiteral("k"));
  Click();
  const std::vector<ReportRow> rows = ReportRowsWithRc4Key("k");
  FakeWindow made("/w==");
  RunReport(made, rows);
  const QString shown = Shown();
  const int row_8 = shown.indexOf(QString::fromUtf8("  BASE64解码")) - 1;
  const std::optional<MainWindow::RowBytes> row = window_.RowAt(row_8);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->number, 8);
  EXPECT_EQ(row->result, Text("\xFF"));
  // Row 1 under the key, and no row for the header.
  const std::optional<MainWindow::RowBytes> row_1 =
      window_.RowAt(shown.indexOf(QLatin1Char('\n')) + 1);
  ASSERT_TRUE(row_1);
  EXPECT_EQ(row_1->number, 1);
  EXPECT_EQ(TextJoin(row_1->result, LabelLine(1, RowLabel(Row::kRc4Encrypt))), made.appends[0]);
  EXPECT_FALSE(window_.RowAt(2));

  ContentDialog* dialog = window_.ViewRow(row_8);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("第 8 行：BASE64解码"));
  EXPECT_EQ(dialog->TextBox()->toPlainText(), ResultBoxString("\xFF"));
  dialog->Tabs()->setCurrentWidget(dialog->HexBox());
  EXPECT_TRUE(dialog->HexBox()->toPlainText().startsWith(QStringLiteral("00000000  ff ")));
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("row8"));
  ASSERT_TRUE(dialog->SaveTo(path));
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("\xFF"));
  dialog->close();
}

TEST_F(MainWindowTest, TheResultBoxsMenuOpensTheRowUnderThePointer) {
  source_->setText(QStringLiteral("/w=="));
  Click();
  QCoreApplication::processEvents();
  // Row 2's line, "  RC4解密": its result is empty, its label line is the row's.
  const QRect line = result_->cursorRect(QTextCursor(result_->document()->findBlockByNumber(2)));
  bool chosen = false;
  QTimer::singleShot(0, [&chosen] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text() == QString::fromUtf8("查看这一行…") && action->isEnabled()) {
        chosen = true;
        action->trigger();
      }
    }
    menu->close();
  });
  emit result_->customContextMenuRequested(line.center() + QPoint(20, 0));
  ASSERT_TRUE(QTest::qWaitFor([&chosen] { return chosen; }));
  ContentDialog* dialog = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&dialog] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* found = dynamic_cast<ContentDialog*>(widget); found && found->isVisible()) {
        dialog = found;
      }
    }
    return dialog != nullptr;
  }));
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("第 2 行：RC4解密"));
  dialog->close();
}

TEST_F(MainWindowTest, AFileOpensAsItsBytesInTheChosenCharset) {
  QTemporaryDir folder;
  const auto write = [&folder](const char* name, const QByteArray& bytes) {
    QFile file(folder.filePath(QString::fromUtf8(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  // GBK: the bytes as they stand, a byte that is no GBK (81 alone) and a line break included.
  static constexpr char kGbkFile[] =
      "\xD6\xD0"
      "a\x81\r\nb";
  const QString gbk = write("gbk.txt", QByteArray(kGbkFile));
  ASSERT_TRUE(window_.OpenFile(gbk));
  EXPECT_EQ(source_->text(), QString::fromUtf8("中a\uFFFD\r\nb"));
  EXPECT_TRUE(window_.StatusLine()->WholeText().startsWith(
      QString::fromUtf8("已打开 gbk.txt（7 字节，按 GBK 读）")));
  Click();
  EXPECT_EQ(Shown(), AsShown(Report(Text(kGbkFile))));
  // Row 4 gives the bytes back as they were: 81 alone is no GBK, and no "?" took its place.
  const int row_4 = Shown().indexOf(QString::fromUtf8("  URL解码GBK")) - 1;
  ASSERT_TRUE(window_.RowAt(row_4));
  EXPECT_EQ(window_.RowAt(row_4)->result, Text(kGbkFile));
  // Typed over, the box is the text again.
  source_->setText(QStringLiteral("ab"));
  Click();
  EXPECT_EQ(Shown(), AsShown(Report("ab")));

  // UTF-8: as typing it would give, a character GBK lacks as "?"; a zero byte ends the text.
  window_.CharsetBox()->setCurrentIndex(1);
  const QString utf8 = write("utf8.txt", QByteArray("\xE4\xB8\xAD\xF0\x9F\x98\x80x\0yz", 11));
  ASSERT_TRUE(window_.OpenFile(utf8));
  EXPECT_EQ(source_->text(), QString::fromUtf8("中😀x"));
  EXPECT_TRUE(window_.StatusLine()->WholeText().contains(QString::fromUtf8("零字节")));
  Click();
  EXPECT_EQ(Shown(), AsShown(Report("\xD6\xD0?x")));

  EXPECT_FALSE(window_.OpenFile(folder.filePath(QStringLiteral("none"))));
  EXPECT_TRUE(window_.StatusLine()->WholeText().startsWith(QString::fromUtf8("打不开")));
}

TEST_F(MainWindowTest, TheWindowGrowsFromItsDesignedSizeAndTheBoxesWithIt) {
  const QSize designed = window_.size();
  const QRect status = window_.StatusLine()->geometry();
  EXPECT_EQ(status.top(), 346);                            // under the designed client area
  EXPECT_EQ(status.bottom(), designed.height() - 28 - 1);  // above the row of tools
  EXPECT_LT(window_.minimumSize().width(), window_.maximumSize().width());

  window_.resize(900, 700);
  const int wider = 900 - 394;
  EXPECT_EQ(label_->geometry(), QRect(3, 0, 56, 24));
  EXPECT_EQ(source_->geometry(), QRect(61, 0, 251 + wider, 24));
  EXPECT_EQ(button_->geometry(), QRect(320 + wider, 1, 64, 24));
  EXPECT_EQ(result_->geometry(), QRect(1, 25, 392 + wider, 700 - 46 - 28));
  EXPECT_EQ(window_.StatusLine()->geometry().bottom(), 699 - 28);
  EXPECT_EQ(window_.CancelButton()->geometry().right(), 900 - 394 + 383);
  EXPECT_TRUE(window_.rect().contains(result_->geometry()));
  // A long result is fewer lines in the wider box: row 3, 900 characters.
  source_->setText(QString(300, QLatin1Char('x')));
  Click();
  const auto row_3_lines = [this] {
    const QTextBlock block = result_->document()->findBlockByNumber(3);
    result_->document()->documentLayout()->blockBoundingRect(block);  // laid out now
    return block.layout()->lineCount();
  };
  const int wide_lines = row_3_lines();
  window_.resize(designed);
  EXPECT_EQ(result_->geometry(), QRect(1, 25, 392, 320));
  EXPECT_GT(row_3_lines(), wide_lines + 2);

  window_.resize(200, 100);  // no smaller than designed
  EXPECT_EQ(window_.size(), designed);
}

TEST_F(MainWindowTest, EnterInTheSourceBoxRunsAndTabLeavesTheResultBox) {
  QApplication::setActiveWindow(&window_);
  source_->setFocus();
  QTest::keyClicks(source_, QStringLiteral("ab"));
  QTest::keyClick(source_, Qt::Key_Return);
  EXPECT_EQ(Shown(), AsShown(Report("ab")));
  EXPECT_TRUE(button_->isDefault());

  // Tab: the source box, the button, the result box, and out again, which keeps its text.
  source_->setFocus();
  QTest::keyClick(source_, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), button_);
  QTest::keyClick(button_, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), result_);
  QTest::keyClick(result_, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), result_);
  EXPECT_EQ(Shown(), AsShown(Report("ab")));
}

TEST_F(MainWindowTest, TheStatusLineGivesTheBestGuessAfterARunAndOpensItOnAClick) {
  ElidedLabel* status = window_.StatusLine();
  source_->setText(QStringLiteral("%D6%D0%CE%C4"));
  Click();
  EXPECT_TRUE(status->WholeText().startsWith(QString::fromUtf8("猜测：中文（URL解码GBK，0.")))
      << status->WholeText().toStdString();
  EXPECT_EQ(Shown(), AsShown(Report("%D6%D0%CE%C4")));                      // the report as it was
  EXPECT_TRUE(status->text().startsWith(QString::fromUtf8("猜测：中文")));  // shown, not cut there

  EXPECT_EQ(window_.Guesses(), nullptr);
  QTest::mouseClick(status, Qt::LeftButton);
  ASSERT_NE(window_.Guesses(), nullptr);
  EXPECT_TRUE(window_.Guesses()->isVisible());
  EXPECT_EQ(window_.Guesses()->Candidates()->topLevelItem(0)->text(0), QString::fromUtf8("中文"));

  source_->setText(QStringLiteral("q7Zx2kVw"));  // reads as nothing
  Click();
  EXPECT_EQ(status->WholeText(), QString::fromUtf8("猜测：没有读来自然的结果"));

  // Characters GBK lacks: how many became "?", and which.
  source_->setText(QString::fromUtf8("a😀b한😀"));
  Click();
  EXPECT_TRUE(status->WholeText().startsWith(
      QString::fromUtf8("3 个字符 GBK 里没有，成了“?”：😀 U+1F600、한 U+D55C；猜测：")))
      << status->WholeText().toStdString();
  EXPECT_EQ(Shown(), AsShown(Report("a?b??")));

  source_->clear();
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr) box->button(QMessageBox::Ok)->click();
  });
  Click();
  EXPECT_TRUE(status->WholeText().isEmpty());
}

TEST_F(MainWindowTest, TheGuessWindowFollowsEachRunAndTheSourceBox) {
  source_->setText(QStringLiteral("%D6%D0%CE%C4"));
  window_.GuessFrom(source_);
  GuessWindow* guesses = window_.Guesses();
  ASSERT_NE(guesses, nullptr);
  const QTreeWidget* list = guesses->Candidates();

  source_->setText(QStringLiteral("JUU0JUI4JUFEJUU2JTk2JTg3"));
  Click();
  EXPECT_EQ(guesses->Guessed()->WholeText(), QStringLiteral("JUU0JUI4JUFEJUU2JTk2JTg3"));
  EXPECT_EQ(list->topLevelItem(0)->text(1), QString::fromUtf8("BASE64解码 → URL解码UTF8"));

  // Typing: once it pauses, the window guesses what the box holds.
  QApplication::setActiveWindow(&window_);
  source_->setFocus();
  source_->clear();
  QTest::keyClicks(source_, QStringLiteral("5Lit5paH"));
  EXPECT_TRUE(QTest::qWaitFor(
      [guesses] { return guesses->Guessed()->WholeText() == QStringLiteral("5Lit5paH"); }));
  EXPECT_EQ(list->topLevelItem(0)->text(0), QString::fromUtf8("中文"));

  // Closed, it follows nothing.
  guesses->close();
  source_->setText(QStringLiteral("%D6%D0"));
  Click();
  EXPECT_FALSE(guesses->isVisible());
  EXPECT_EQ(guesses->Guessed()->WholeText(), QStringLiteral("5Lit5paH"));
}

TEST_F(MainWindowTest, UseAsTestTextPutsTheResultInTheSourceBoxAndRuns) {
  source_->setText(QStringLiteral("JUU0JUI4JUFEJUU2JTk2JTg3"));
  window_.GuessFrom(source_);
  GuessWindow* guesses = window_.Guesses();
  ASSERT_NE(guesses, nullptr);
  ASSERT_EQ(guesses->Candidates()->topLevelItem(0)->text(0), QString::fromUtf8("中文"));
  guesses->UseButton()->click();
  EXPECT_EQ(source_->text(), QString::fromUtf8("中文"));
  EXPECT_EQ(Shown(), AsShown(Report("\xD6\xD0\xCE\xC4")));
  EXPECT_EQ(guesses->Guessed()->WholeText(), QString::fromUtf8("中文"));  // and it follows

  // A second layer: the middle candidate's line breaks stay CR LF in the test text.
  source_->setText(QStringLiteral("YQ0KYg=="));  // "a\r\nb"
  Click();
  guesses->Candidates()->setCurrentItem(guesses->Candidates()->topLevelItem(0));
  ASSERT_EQ(guesses->Candidates()->topLevelItem(0)->data(0, Qt::UserRole).toString(),
            QStringLiteral("a\nb"));
  guesses->UseButton()->click();
  EXPECT_EQ(ReadLineEdit(*source_), Text("a\r\nb"));
}

}  // namespace
}  // namespace quillet
