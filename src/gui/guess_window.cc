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

#include "gui/candidate_text.h"
#include "gui/elided_label.h"
#include "gui/qt_edit_boxes.h"
#include "gui/tooltip_text.h"
#include "platform/edge_encoding.h"
#include "report/run_report.h"

namespace quillet {
namespace {

enum Column { kResult, kSteps, kScore };
constexpr int kResultRole = Qt::UserRole;      // the result whole, line breaks included
constexpr int kSourceRole = Qt::UserRole + 1;  // the result as the source box takes it
// What a list item shows of a result at most; the view cuts it to the column's width.
constexpr int kShownCharacters = 200;
// Long enough to be seen, short enough not to linger over the next copy.
constexpr int kNoticeMilliseconds = 1500;

QString Shown(const QString& text) {
  QString shown = text.left(kShownCharacters + 1);
  shown.replace(QLatin1Char('\n'), QStringLiteral(" ⏎ "));
  return shown.size() > kShownCharacters ? shown.left(kShownCharacters) + QStringLiteral("…")
                                         : shown;
}

}  // namespace

GuessWindow::GuessWindow(GuessContext context, QWidget* parent)
    : QWidget(parent, Qt::Window),
      context_(std::move(context)),
      guessed_(new ElidedLabel(this)),
      candidates_(new QTreeWidget(this)),
      notice_(new QLabel(this)),
      use_button_(new QPushButton(QString::fromUtf8("用作测试文本"), this)),
      copy_button_(new QPushButton(QString::fromUtf8("复制结果"), this)) {
  setWindowTitle(QString::fromUtf8("猜测原文"));
  setObjectName(QString::fromUtf8("猜测原文"));
  resize(560, 300);

  candidates_->setObjectName(QString::fromUtf8("候选列表"));
  candidates_->setColumnCount(3);
  candidates_->setHeaderLabels(
      {QString::fromUtf8("结果"), QString::fromUtf8("步骤"), QString::fromUtf8("分数")});
  candidates_->setRootIsDecorated(false);
  candidates_->setAlternatingRowColors(true);
  candidates_->setTextElideMode(Qt::ElideRight);
  candidates_->header()->setSectionResizeMode(kResult, QHeaderView::Stretch);
  candidates_->header()->setStretchLastSection(false);
  use_button_->setObjectName(QString::fromUtf8("按钮用作测试文本"));
  copy_button_->setObjectName(QString::fromUtf8("按钮复制"));
  notice_->setObjectName(QString::fromUtf8("提示"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(notice_, 1);
  buttons->addWidget(use_button_);
  buttons->addWidget(copy_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(guessed_);
  layout->addWidget(candidates_);
  layout->addLayout(buttons);

  notice_timer_.setSingleShot(true);
  notice_timer_.setInterval(kNoticeMilliseconds);
  connect(&notice_timer_, &QTimer::timeout, notice_, &QLabel::clear);
  connect(copy_button_, &QPushButton::clicked, this, &GuessWindow::CopySelectedResult);
  connect(use_button_, &QPushButton::clicked, this, &GuessWindow::UseSelectedResult);
  connect(candidates_, &QTreeWidget::itemDoubleClicked, this, &GuessWindow::CopySelectedResult);
  connect(candidates_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    use_button_->setEnabled(item != nullptr && !item->data(kResult, kSourceRole).isNull());
    copy_button_->setEnabled(item != nullptr);
  });
  auto* copy = new QShortcut(QKeySequence::Copy, candidates_);
  copy->setContext(Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, &GuessWindow::CopySelectedResult);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

void GuessWindow::ShowGuess(const QString& text) {
  ListGuess(text, text.isEmpty() ? std::vector<Candidate>()
                                 : GuessOriginal(context_, text.toStdString()));
  show();
  raise();
  activateWindow();
}

void GuessWindow::ListGuess(const QString& text, const std::vector<Candidate>& candidates) {
  candidates_->clear();
  notice_->clear();
  guessed_->SetWholeText(text.isEmpty() ? ResultBoxString(kEmptyTextMessage) : text);
  for (const Candidate& c : candidates) {
    const QString result = CandidateResult(c);
    auto* item = new QTreeWidgetItem(candidates_);
    item->setText(kResult, Shown(result));
    item->setData(kResult, kResultRole, result);
    item->setData(kResult, Qt::ToolTipRole, TooltipText(result));
    // A file is no text to test.
    if (c.file_type.empty()) {
      item->setData(kResult, kSourceRole, QString::fromStdString(c.text));
    }
    item->setText(kSteps, CandidateSteps(c));
    item->setData(kSteps, Qt::ToolTipRole, item->text(kSteps));
    item->setText(kScore, CandidateScore(c));
  }
  if (candidates_->topLevelItemCount() > 0) {
    candidates_->setCurrentItem(candidates_->topLevelItem(0));
  } else {
    use_button_->setEnabled(false);
    copy_button_->setEnabled(false);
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
  QPoint at(beside.right() + 1 + kGap, beside.top());  // to its right
  if (at.x() + frame.width() > available.right() + 1) {
    at.setX(beside.left() - kGap - frame.width());  // else to its left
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
  QApplication::clipboard()->setText(item->data(kResult, kResultRole).toString());
  notice_->setText(QString::fromUtf8("已复制"));
  notice_timer_.start();
}

void GuessWindow::UseSelectedResult() {
  const QTreeWidgetItem* item = candidates_->currentItem();
  if (item == nullptr || item->data(kResult, kSourceRole).isNull() || !use_) return;
  use_(item->data(kResult, kSourceRole).toString());
}

}  // namespace quillet
