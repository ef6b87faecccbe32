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

#include <limits>

#include "guess/reads_naturally.h"
#include "gui/guess_window.h"
#include "gui/qt_edit_boxes.h"
#include "gui/scroll_bar_style.h"
#include "platform/edge_encoding.h"
#include "platform/program_setup.h"
#include "report/run_report.h"

namespace quillet {
namespace {

// The designed client area holds the result box (1, 25, 392 × 320) with a pixel to spare.
constexpr int kClientWidth = 394;
constexpr int kClientHeight = 346;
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
  explicit RowMarks(MainWindow& window) : TextLayoutSink(window), window_(window) {}

  Text ReadSourceText() override {
    source_ = TextLayoutSink::ReadSourceText();
    return source_;
  }

  void AddRow(int number, std::string_view label, Text result) override {
    const int length = static_cast<int>(ResultBoxString(result).size());
    rows_.push_back({window_.box_generation_, window_.box_length_, length,
                     result.Length() > 0 && ReadsNaturally(window_.guess_.Language(), result)});
    TextLayoutSink::AddRow(number, label, std::move(result));
  }

  void EndReport() override {
    if (window_.closed_ || rows_.empty()) return;
    // A test text that reads naturally itself is no encoding to point at.
    if (ReadsNaturally(window_.guess_.Language(), source_)) return;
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
  Text source_;
  std::vector<Row> rows_;
};

MainWindow::MainWindow(GuessContext guess, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      guess_(std::move(guess)),
      label_(new QLabel(QString::fromUtf8("测试文本："), this)),
      source_box_(new QLineEdit(this)),
      run_button_(new QPushButton(QString::fromUtf8("运行"), this)),
      result_box_(new QPlainTextEdit(QString::fromUtf8(kIntroduction), this)),
      pump_([this] { InsertPendingText(); }) {
  setWindowTitle(QString::fromUtf8("Quillet 写软件找Marrowby"));
  setFixedSize(kClientWidth, kClientHeight);

  label_->setObjectName(QString::fromUtf8("标签1"));
  label_->setGeometry(3, 0, 56, 24);

  source_box_->setObjectName(QString::fromUtf8("编辑框源文本"));
  source_box_->setGeometry(61, 0, 251, 24);
  source_box_->setFont(EditBoxFont());
  source_box_->setMaxLength(std::numeric_limits<int>::max());  // the design sets no limit
  BlackOnWhite(*source_box_);

  run_button_->setObjectName(QString::fromUtf8("按钮加密"));
  run_button_->setGeometry(320, 1, 64, 24);
  connect(run_button_, &QPushButton::clicked, this, &MainWindow::OnRunClicked);

  result_box_->setObjectName(QString::fromUtf8("编辑框结果文本"));
  result_box_->setGeometry(1, 25, 392, 320);
  result_box_->setFont(EditBoxFont());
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
  RowMarks sink(*this);
  RunReport(sink);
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
  }
  ReleaseFreedMemory();
}

void MainWindow::GuessFrom(QWidget* box) {
  Text text;
  if (box == result_box_ && result_box_->textCursor().hasSelection()) {
    // A selection holds U+2029 where it crosses a line break.
    QString selected = result_box_->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text = FromResultBoxString(selected);
  } else if (box == source_box_ && source_box_->hasSelectedText()) {
    text = GbkFromUtf16(source_box_->selectedText().toStdU16String());
  } else {
    text = ReadLineEdit(*source_box_);
  }
  if (guess_window_ == nullptr) guess_window_ = new GuessWindow(guess_, this);
  guess_window_->ShowGuess(text);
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
