/*
 * A top-level window that guesses how a text was encoded and lists the candidates, one row each,
 * with result, steps and score. ShowGuess runs the guess and hands the list to ListGuess, which
 * keeps a copy in listed_ and stores on each row the full result, the text to feed back to the
 * source box and the candidate's index into listed_. Buttons and shortcuts act on the current row:
 * copying and using read the stored roles, while opening and applying steps go through Selected.
 * The dialogs they open are non-modal and free themselves on close.
 */
#include "gui/guess_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "guess/search/apply_steps.h"
#include "guess/view/guess_words.h"
#include "guess/view/window_candidates.h"
#include "guess/view/window_texts.h"
#include "gui/content_dialog.h"
#include "gui/elided_label.h"
#include "gui/qt_edit_boxes.h"
#include "gui/steps_dialog.h"
#include "gui/tooltip_text.h"
#include "platform/edge_encoding.h"
#include "report/run_report.h"

namespace quillet {
namespace {

// The columns, in the order the header labels are set, used as indexes throughout.
enum Column { kResult, kSteps, kScore };
constexpr int kResultRole = Qt::UserRole;      // the result whole, line breaks included
constexpr int kSourceRole = Qt::UserRole + 1;  // the result as the source box takes it
constexpr int kIndexRole = Qt::UserRole + 2;   // where the candidate is in the list's guess
// Long enough to be seen, short enough not to linger over the next copy.
constexpr int kNoticeMilliseconds = 1500;

}  // namespace

GuessWindow::GuessWindow(GuessContext context, QWidget* parent)
    : QWidget(parent, Qt::Window),
      context_(std::move(context)),
      guessed_(new ElidedLabel(this)),
      candidates_(new QTreeWidget(this)),
      notice_(new QLabel(this)),
      use_button_(new QPushButton(QString::fromUtf8(window_texts::kUseAsTestText), this)),
      copy_button_(new QPushButton(QString::fromUtf8(window_texts::kCopyResult), this)),
      open_button_(new QPushButton(QString::fromUtf8(window_texts::kOpenCandidate), this)),
      steps_button_(new QPushButton(QString::fromUtf8(window_texts::kApplySteps), this)) {
  setWindowTitle(QString::fromUtf8(window_texts::kGuess));
  setObjectName(QString::fromUtf8("猜测原文"));
  resize(640, 300);

  candidates_->setObjectName(QString::fromUtf8("候选列表"));
  candidates_->setColumnCount(3);
  candidates_->setHeaderLabels({QString::fromUtf8(window_texts::kResultColumn),
                                QString::fromUtf8(window_texts::kStepsColumn),
                                QString::fromUtf8(window_texts::kScoreColumn)});
  candidates_->setRootIsDecorated(false);
  candidates_->setAlternatingRowColors(true);
  candidates_->setTextElideMode(Qt::ElideRight);
  // The result column takes the spare width; the last column is not stretched, so steps and score
  // keep the widths fitted to their contents.
  candidates_->header()->setSectionResizeMode(kResult, QHeaderView::Stretch);
  candidates_->header()->setStretchLastSection(false);
  use_button_->setObjectName(QString::fromUtf8("按钮用作测试文本"));
  copy_button_->setObjectName(QString::fromUtf8("按钮复制"));
  notice_->setObjectName(QString::fromUtf8("提示"));
  open_button_->setObjectName(QString::fromUtf8("按钮打开"));
  steps_button_->setObjectName(QString::fromUtf8("按钮用于其他文本"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(notice_, 1);
  buttons->addWidget(open_button_);
  buttons->addWidget(steps_button_);
  buttons->addWidget(use_button_);
  buttons->addWidget(copy_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(guessed_);
  layout->addWidget(candidates_);
  layout->addLayout(buttons);

  // The timer fires once and is restarted by each copy, so the notice clears 1.5 s after the
  // latest copy.
  notice_timer_.setSingleShot(true);
  notice_timer_.setInterval(kNoticeMilliseconds);
  connect(&notice_timer_, &QTimer::timeout, notice_, &QLabel::clear);
  connect(copy_button_, &QPushButton::clicked, this, &GuessWindow::CopySelectedResult);
  connect(use_button_, &QPushButton::clicked, this, &GuessWindow::UseSelectedResult);
  connect(open_button_, &QPushButton::clicked, this, &GuessWindow::OpenSelected);
  connect(steps_button_, &QPushButton::clicked, this, &GuessWindow::ApplySelectedSteps);
  connect(candidates_, &QTreeWidget::itemDoubleClicked, this, &GuessWindow::CopySelectedResult);
  connect(candidates_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // Using needs a row with a source text, and applying steps needs a candidate with at least one
    // step; copying and opening only need a row.
    use_button_->setEnabled(item != nullptr && !item->data(kResult, kSourceRole).isNull());
    copy_button_->setEnabled(item != nullptr);
    open_button_->setEnabled(item != nullptr);
    const Candidate* selected = Selected();
    steps_button_->setEnabled(selected != nullptr && !selected->steps.empty());
  });
  auto* copy = new QShortcut(QKeySequence::Copy, candidates_);
  // Bound to the list alone, so the copy key copies a row only while the list has focus.
  copy->setContext(Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, &GuessWindow::CopySelectedResult);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

void GuessWindow::ShowGuess(const QString& text) {
  // An empty text is not guessed at; the list is cleared and the label shows the empty-text
  // message instead.
  ListGuess(text, text.isEmpty() ? std::vector<Candidate>()
                                 : GuessOriginal(context_, text.toStdString(), limits_));
  show();
  raise();
  activateWindow();
}

void GuessWindow::ListGuess(const QString& text, const std::vector<Candidate>& candidates) {
  // The copy is kept before the rows are built, since each row's index role points into it.
  listed_ = candidates;
  candidates_->clear();
  notice_->clear();
  guessed_->SetWholeText(text.isEmpty() ? ResultBoxString(kEmptyTextMessage) : text);
  // The row index, shown[index] and listed_ all rely on CandidateRows and DistinctShown giving one
  // entry per candidate, in the same order.
  const std::vector<std::string> shown = DistinctShown(candidates);
  std::size_t index = 0;
  for (const CandidateRow& row : CandidateRows(candidates)) {
    QString result = QString::fromStdString(row.result);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* item = new QTreeWidgetItem(candidates_);
    // The column shows the shortened text from DistinctShown, while the tooltip and the copy keep
    // the whole result.
    item->setText(kResult, QString::fromStdString(shown[index]));
    item->setData(kResult, kIndexRole, static_cast<qulonglong>(index++));
    item->setData(kResult, Qt::ToolTipRole, TooltipText(result));
    item->setData(kResult, kResultRole, result);
    // The role is left unset when the row has no test text, which disables the use button and
    // makes UseSelectedResult do nothing.
    if (row.test_text) item->setData(kResult, kSourceRole, QString::fromStdString(*row.test_text));
    item->setText(kSteps, QString::fromStdString(row.steps));
    item->setData(kSteps, Qt::ToolTipRole, item->text(kSteps));
    item->setText(kScore, QString::fromStdString(row.score));
  }
  if (candidates_->topLevelItemCount() > 0) {
    // Making the first row current fires currentItemChanged, which enables the buttons; with no
    // rows nothing fires, so they are turned off here.
    candidates_->setCurrentItem(candidates_->topLevelItem(0));
  } else {
    for (QPushButton* button : {use_button_, copy_button_, open_button_, steps_button_}) {
      button->setEnabled(false);
    }
  }
  candidates_->resizeColumnToContents(kSteps);
  candidates_->resizeColumnToContents(kScore);
  FitTheScreen();
}

void GuessWindow::SetOnUseAsTestText(std::function<void(const QString&)> use) {
  use_ = std::move(use);
}

void GuessWindow::PlaceBeside(const QWidget& other) {
  const QScreen* screen = other.screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QRect beside = other.frameGeometry();
  // This window's frame is not there before it is shown: the other's is the best guess of it.
  const QSize frame = size() + (beside.size() - other.size());
  constexpr int kGap = 8;
  // For example, a neighbour whose frame ends at x 899 puts this window at x 908; with a 660 pixel
  // frame and the screen's right edge at 1919, 908 + 660 = 1568 fits, so the window stays to the
  // right.
  QPoint at(beside.right() + 1 + kGap, beside.top());  // to its right
  if (at.x() + frame.width() > available.right() + 1) {
    at.setX(beside.left() - kGap - frame.width());  // else to its left
    // When neither side fits, the window goes under the other one, at the same left edge.
    if (at.x() < available.left()) at = {beside.left(), beside.bottom() + 1 + kGap};  // else below
  }
  at.setX(std::clamp(at.x(), available.left(),
                     std::max(available.left(), available.right() + 1 - frame.width())));
  at.setY(std::clamp(at.y(), available.top(),
                     std::max(available.top(), available.bottom() + 1 - frame.height())));
  move(at);
}

void GuessWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The width is fitted again once the window is shown, when the real frame width is known.
  FitTheScreen();
}

void GuessWindow::FitTheScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // The frame around the window takes its share of the screen too.
  const int frame = isVisible() ? frameGeometry().width() - geometry().width() : 0;
  setMaximumWidth(std::max(minimumWidth(), available.width() - frame));
  if (width() > maximumWidth()) resize(maximumWidth(), height());
}

void GuessWindow::CopySelectedResult() {
  const QTreeWidgetItem* item = candidates_->currentItem();
  if (item == nullptr) return;
  // Copies the whole result with its line breaks, not the shortened text in the column.
  QApplication::clipboard()->setText(item->data(kResult, kResultRole).toString());
  notice_->setText(QString::fromUtf8(window_texts::kCopied));
  notice_timer_.start();
}

void GuessWindow::UseSelectedResult() {
  const QTreeWidgetItem* item = candidates_->currentItem();
  // Nothing happens without a source text, or without a callback set by SetOnUseAsTestText.
  if (item == nullptr || item->data(kResult, kSourceRole).isNull() || !use_) return;
  use_(item->data(kResult, kSourceRole).toString());
}

const Candidate* GuessWindow::Selected() const {
  const QTreeWidgetItem* item = candidates_->currentItem();
  if (item == nullptr) return nullptr;
  const auto index = item->data(kResult, kIndexRole).toULongLong();
  // An index outside listed_ yields no candidate rather than reading past the list.
  return index < listed_.size() ? &listed_[index] : nullptr;
}

void GuessWindow::OpenSelected() {
  const Candidate* candidate = Selected();
  if (candidate == nullptr) return;
  QString text = QString::fromStdString(CandidateResult(*candidate));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  auto* dialog = new ContentDialog(
      QString::fromStdString(CandidateSteps(*candidate) + "（" + CandidateScore(*candidate) + "）"),
      text, std::string(candidate->Bytes()), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  last_dialog_ = dialog;
  dialog->show();
}

void GuessWindow::ApplySelectedSteps() {
  const Candidate* candidate = Selected();
  if (candidate == nullptr) return;
  std::optional<StepChain> chain = StepChain::Named(candidate->steps);
  // Steps whose names do not form a chain open no dialog.
  if (!chain) return;
  auto* dialog = new StepsDialog(context_, QString::fromStdString(CandidateSteps(*candidate)),
                                 std::move(*chain), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  last_dialog_ = dialog;
  dialog->show();
}

}  // namespace quillet
