#include "gui/main_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>

#include <limits>

#include "guess/score/reads_naturally.h"
#include "gui/candidate_text.h"
#include "gui/elided_label.h"
#include "gui/guess_window.h"
#include "gui/qt_edit_boxes.h"
#include "gui/scroll_bar_style.h"
#include "platform/edge_encoding.h"
#include "platform/program_setup.h"
#include "report/run_report.h"

namespace quillet {
namespace {

// The designed client area holds the result box (1, 25, 392 × 320) with a pixel to spare; the
// status line goes under it. The window starts at that size, and cannot be made smaller.
constexpr int kClientWidth = 394;
constexpr int kClientHeight = 346;
constexpr int kStatusLineHeight = 20;
// The guess after every run, for the status line: a text of a megabyte takes up to a second,
// about what its report takes; past that only Ctrl+G guesses.
constexpr std::int32_t kMostGuessedAfterRun = 1 << 20;
// How long the typing in the source box pauses before an open guess window follows it.
constexpr int kFollowMilliseconds = 400;
// The characters GBK lacks that the status line names: enough to recognise, few for one line.
constexpr std::size_t kMostNamed = 5;
const QColor kMarkColor(0xFF, 0xF0, 0x9E);

const char kIntroduction[] =
    "       网页上很多文本都不知道是什么加密方式，每次遇到个加密的都得问别人，或者是一个一个的试，"
    "本软件集合了众多常用文本加密解密的方式，可省掉新手们很多时间！！";

QFont EditBoxFont() {
  QFont font;
  font.setPixelSize(16);
  font.setWeight(QFont::Normal);
  // Latin and Chinese need no shaping; without it the layout of a report of megabytes is about
  // three times faster. Scripts that need shaping still get it.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

void BlackOnWhite(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  widget.setPalette(palette);
}

}  // namespace

// Lays the run out as text on the window and notes where each row's result goes.
class MainWindow::RowMarks : public TextLayoutSink {
 public:
  // typed: the source box's text as typed, which the run reads.
  RowMarks(MainWindow& window, const QString& typed)
      : TextLayoutSink(window), window_(window), typed_(typed.toStdString()) {}

  void AddRow(int number, std::string_view label, Text result) override {
    const int length = static_cast<int>(ResultBoxString(result).size());
    rows_.push_back({window_.box_generation_, window_.box_length_, length,
                     result.Length() > 0 && ReadsNaturally(window_.guess_.Language(), result)});
    TextLayoutSink::AddRow(number, label, std::move(result));
  }

  void EndReport() override {
    if (window_.closed_ || rows_.empty()) return;
    // A test text that reads naturally itself is no encoding to point at; it is judged as
    // typed, characters GBK lacks included.
    if (ReadsNaturally(window_.guess_.Language(), typed_)) return;
    for (const Row& row : rows_) {
      if (row.plausible && row.generation == window_.box_generation_) {
        window_.marks_.push_back({row.start, row.length});
      }
    }
  }

 private:
  struct Row {
    int generation;
    int start;
    int length;
    bool plausible;
  };

  MainWindow& window_;
  std::string typed_;
  std::vector<Row> rows_;
};

MainWindow::MainWindow(GuessContext guess, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      guess_(std::move(guess)),
      label_(new QLabel(QString::fromUtf8("测试文本："), this)),
      source_box_(new QLineEdit(this)),
      run_button_(new QPushButton(QString::fromUtf8("运行"), this)),
      result_box_(new QPlainTextEdit(QString::fromUtf8(kIntroduction), this)),
      status_line_(new ElidedLabel(this)),
      follow_timer_(new QTimer(this)),
      pump_([this] { InsertPendingText(); }) {
  setWindowTitle(QString::fromUtf8("Quillet 写软件找Marrowby"));
  setMinimumSize(kClientWidth, kClientHeight + kStatusLineHeight);
  resize(minimumSize());

  label_->setObjectName(QString::fromUtf8("标签1"));

  source_box_->setObjectName(QString::fromUtf8("编辑框源文本"));
  source_box_->setFont(EditBoxFont());
  source_box_->setMaxLength(std::numeric_limits<int>::max());  // the design sets no limit
  BlackOnWhite(*source_box_);

  run_button_->setObjectName(QString::fromUtf8("按钮加密"));
  run_button_->setDefault(true);
  connect(run_button_, &QPushButton::clicked, this, &MainWindow::OnRunClicked);
  connect(source_box_, &QLineEdit::returnPressed, run_button_, &QPushButton::click);

  result_box_->setObjectName(QString::fromUtf8("编辑框结果文本"));
  result_box_->setFont(EditBoxFont());
  // Tab leaves the box, as it leaves the others; the box takes every other key.
  result_box_->setTabChangesFocus(true);
  result_box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  result_box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  result_box_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Results are mostly long runs without spaces (hexadecimal lists, Base64, escapes) and Chinese,
  // so lines wrap at the edge. Qt's word-boundary-or-anywhere wrapping looks ahead to the next
  // space for every line, which on a result of megabytes without one takes minutes.
  result_box_->setWordWrapMode(QTextOption::WrapAnywhere);
  BlackOnWhite(*result_box_);
  auto* scroll_bar_style = new ScrollBarStyle;
  scroll_bar_style->setParent(this);
  result_box_->verticalScrollBar()->setStyle(scroll_bar_style);

  for (QWidget* box : {static_cast<QWidget*>(source_box_), static_cast<QWidget*>(result_box_)}) {
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& at) { ShowContextMenu(box, at); });
  }
  auto* guess_shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
  connect(guess_shortcut, &QShortcut::activated, this, [this] { GuessFrom(focusWidget()); });
  setTabOrder(source_box_, run_button_);
  setTabOrder(run_button_, result_box_);

  status_line_->setObjectName(QString::fromUtf8("状态行"));
  status_line_->SetOnClick([this] {
    if (!status_text_.isEmpty()) MadeGuessWindow().ShowGuess(status_text_);
  });
  follow_timer_->setSingleShot(true);
  follow_timer_->setInterval(kFollowMilliseconds);
  connect(follow_timer_, &QTimer::timeout, this, &MainWindow::FollowTheSourceBox);
  connect(source_box_, &QLineEdit::textEdited, this, [this] {
    if (guess_window_ != nullptr && guess_window_->isVisible()) follow_timer_->start();
  });
  LayOut();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

// The designed places at the designed size; what the window gains goes to the source box's
// width and the result box's width and height, and the button keeps to the right edge.
void MainWindow::LayOut() {
  const int wider = width() - kClientWidth;
  const int result_height = height() - kStatusLineHeight - 26;
  label_->setGeometry(3, 0, 56, 24);
  source_box_->setGeometry(61, 0, 251 + wider, 24);
  run_button_->setGeometry(320 + wider, 1, 64, 24);
  result_box_->setGeometry(1, 25, 392 + wider, result_height);
  status_line_->setGeometry(3, height() - kStatusLineHeight, width() - 6, kStatusLineHeight);
}

GuessWindow& MainWindow::MadeGuessWindow() {
  if (guess_window_ == nullptr) {
    guess_window_ = new GuessWindow(guess_, this);
    guess_window_->PlaceBeside(*this);
    guess_window_->SetOnUseAsTestText([this](const QString& text) {
      source_box_->setText(text);
      run_button_->click();
    });
  }
  return *guess_window_;
}

void MainWindow::SayWhatTheRunFound(const QString& typed, const Text& text) {
  // The guess reads the text as typed, characters GBK lacks included.
  status_text_ = text.IsEmpty() ? QString() : typed;
  if (text.IsEmpty()) {  // the message box has said what there is to say
    status_line_->SetWholeText({});
    return;
  }
  const bool following = guess_window_ != nullptr && guess_window_->isVisible();
  QString guess = QString::fromUtf8("猜测：文本太长，点击此处猜测");
  std::vector<Candidate> candidates;
  if (text.Length() <= kMostGuessedAfterRun || following) {
    candidates = GuessOriginal(guess_, typed.toStdString());
    guess = GuessSummary(candidates);
  }
  const QString lost = LossSummary(FindGbkLoss(typed.toStdU16String(), kMostNamed));
  status_line_->SetWholeText(lost.isEmpty() ? guess : lost + QString::fromUtf8("；") + guess);
  if (following) guess_window_->ListGuess(typed, candidates);
}

void MainWindow::FollowTheSourceBox() {
  if (guess_window_ == nullptr || !guess_window_->isVisible()) return;
  const QString text = source_box_->text();
  guess_window_->ListGuess(
      text, text.isEmpty() ? std::vector<Candidate>() : GuessOriginal(guess_, text.toStdString()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  closed_ = true;
  QWidget::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
  closed_ = false;
  QWidget::showEvent(event);
}

void MainWindow::OnRunClicked() {
  const int run = ++runs_started_;
  const QString typed = source_box_->text();
  const Text source = ReadSourceText();
  RowMarks sink(*this, typed);
  RunReport(source, sink);
  InsertPendingText();
  if (!closed_) {
    QList<QTextEdit::ExtraSelection> selections;
    for (const Mark& mark : marks_) {
      QTextEdit::ExtraSelection selection;
      selection.cursor = QTextCursor(result_box_->document());
      selection.cursor.setPosition(mark.start);
      selection.cursor.setPosition(mark.start + mark.length, QTextCursor::KeepAnchor);
      selection.format.setBackground(kMarkColor);
      selections.append(selection);
    }
    result_box_->setExtraSelections(selections);
    if (run == runs_started_) SayWhatTheRunFound(typed, source);
  }
  ReleaseFreedMemory();
}

void MainWindow::GuessFrom(QWidget* box) {
  // The guess reads the text as it is shown or was typed, characters GBK lacks included.
  QString text;
  if (box == result_box_ && result_box_->textCursor().hasSelection()) {
    // A selection holds U+2029 where it crosses a line break.
    text = result_box_->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  } else if (box == source_box_ && source_box_->hasSelectedText()) {
    text = source_box_->selectedText();
  } else {
    text = source_box_->text();
  }
  MadeGuessWindow().ShowGuess(text);
}

void MainWindow::ShowContextMenu(QWidget* box, const QPoint& at) {
  QMenu* menu = box == source_box_ ? source_box_->createStandardContextMenu()
                                   : result_box_->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  QAction* guess =
      menu->addAction(QString::fromUtf8("猜测原文"), this, [this, box] { GuessFrom(box); });
  guess->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  menu->popup(box->mapToGlobal(at));
}

void MainWindow::InsertPendingText() {
  if (pending_text_.IsEmpty()) return;
  if (!closed_) AppendToResultBox(*result_box_, pending_text_);
  pending_text_ = Text();
}

Text MainWindow::ReadSourceText() { return ReadLineEdit(*source_box_); }

void MainWindow::SetResultText(const Text& text) {
  pending_text_ = Text();  // replaced with the rest
  marks_.clear();
  box_length_ = static_cast<int>(ResultBoxString(text).size());
  ++box_generation_;
  if (!closed_) {
    result_box_->setExtraSelections({});
    SetResultBox(*result_box_, text);
  }
}

void MainWindow::AppendResultText(const Text& text) {
  if (closed_) return;
  pending_text_.Append(text);
  box_length_ += static_cast<int>(ResultBoxString(text).size());
}

void MainWindow::ShowMessageBox(const Text& text, const Text& title) {
  InsertPendingText();
  if (!closed_) ShowTaskModalMessageBox(text, title);
}

}  // namespace quillet
