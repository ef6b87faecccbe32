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

#include "guess/view/guess_words.h"
#include "guess/view/window_layout.h"
#include "guess/view/window_texts.h"
#include "gui/elided_label.h"
#include "gui/guess_window.h"
#include "gui/qt_edit_boxes.h"
#include "gui/scroll_bar_style.h"
#include "platform/edge_encoding.h"
#include "platform/program_setup.h"
#include "report/run_report.h"

namespace quillet {
namespace {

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

MainWindow::MainWindow(GuessContext guess, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      guess_(std::move(guess)),
      label_(new QLabel(QString::fromUtf8(window_texts::kLabel), this)),
      source_box_(new QLineEdit(this)),
      run_button_(new QPushButton(QString::fromUtf8(window_texts::kRunButton), this)),
      result_box_(new QPlainTextEdit(QString::fromUtf8(window_texts::kIntroduction), this)),
      status_line_(new ElidedLabel(this)),
      follow_timer_(new QTimer(this)),
      pump_([this] { InsertPendingText(); }) {
  setWindowTitle(QString::fromUtf8(window_texts::kTitle));
  setMinimumSize(kDesignedClientWidth, kDesignedClientHeight);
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

void MainWindow::LayOut() {
  const MainWindowPlaces places = PlaceMainWindow(width(), height());
  const auto set = [](QWidget& widget, const Place& place) {
    widget.setGeometry(place.x, place.y, place.width, place.height);
  };
  set(*label_, places.label);
  set(*source_box_, places.source_box);
  set(*run_button_, places.run_button);
  set(*result_box_, places.result_box);
  set(*status_line_, places.status_line);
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

bool MainWindow::GuessWindowOpen() const {
  return guess_window_ != nullptr && guess_window_->isVisible();
}

void MainWindow::SayWhatTheRunFound(const QString& typed, const Text& text) {
  // The guess reads the text as typed, characters GBK lacks included.
  status_text_ = text.IsEmpty() ? QString() : typed;
  const bool following = GuessWindowOpen();
  const RunFindings findings = FindingsOfRun(guess_, typed.toStdString(), text, following);
  status_line_->SetWholeText(QString::fromStdString(findings.status));
  if (following && !text.IsEmpty()) guess_window_->ListGuess(typed, findings.candidates);
}

void MainWindow::FollowTheSourceBox() {
  if (!GuessWindowOpen()) return;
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
  MarkingLayoutSink sink(*this, box_layout_, RowMarker(&guess_.Language(), typed.toStdString()));
  RunReport(source, sink);
  InsertPendingText();
  if (!closed_) {
    QList<QTextEdit::ExtraSelection> selections;
    for (const BoxStretch& mark : box_layout_.Marks()) {
      QTextEdit::ExtraSelection selection;
      selection.cursor = QTextCursor(result_box_->document());
      selection.cursor.setPosition(mark.start);
      selection.cursor.setPosition(mark.start + mark.length, QTextCursor::KeepAnchor);
      selection.format.setBackground(QColor(QRgb(kMarkColor)));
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
  QAction* guess = menu->addAction(QString::fromUtf8(window_texts::kGuess), this,
                                   [this, box] { GuessFrom(box); });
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
  if (!closed_) {
    result_box_->setExtraSelections({});
    SetResultBox(*result_box_, text);
  }
}

void MainWindow::AppendResultText(const Text& text) {
  if (closed_) return;
  pending_text_.Append(text);
}

void MainWindow::ShowMessageBox(const Text& text, const Text& title) {
  InsertPendingText();
  if (!closed_) ShowTaskModalMessageBox(text, title);
}

}  // namespace quillet
