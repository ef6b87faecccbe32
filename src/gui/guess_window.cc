#include "gui/guess_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "guess/guess.h"
#include "gui/qt_edit_boxes.h"
#include "platform/edge_encoding.h"
#include "report/run_report.h"

namespace quillet {
namespace {

enum Column { kResult, kSteps, kScore };
constexpr int kResultRole = Qt::UserRole;  // the result whole, line breaks included
constexpr int kShownCharacters = 200;

QString Shown(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('\n'), QStringLiteral(" ⏎ "));
  return shown.size() > kShownCharacters ? shown.left(kShownCharacters) + QStringLiteral("…")
                                         : shown;
}

}  // namespace

GuessWindow::GuessWindow(GuessContext context, QWidget* parent)
    : QWidget(parent, Qt::Window),
      context_(std::move(context)),
      guessed_(new QLabel(this)),
      candidates_(new QTreeWidget(this)),
      copy_button_(new QPushButton(QString::fromUtf8("复制结果"), this)) {
  setWindowTitle(QString::fromUtf8("猜测原文"));
  setObjectName(QString::fromUtf8("猜测原文"));
  resize(560, 300);

  guessed_->setTextFormat(Qt::PlainText);
  candidates_->setObjectName(QString::fromUtf8("候选列表"));
  candidates_->setColumnCount(3);
  candidates_->setHeaderLabels(
      {QString::fromUtf8("结果"), QString::fromUtf8("步骤"), QString::fromUtf8("分数")});
  candidates_->setRootIsDecorated(false);
  candidates_->setAlternatingRowColors(true);
  candidates_->header()->setSectionResizeMode(kResult, QHeaderView::Stretch);
  candidates_->header()->setStretchLastSection(false);
  copy_button_->setObjectName(QString::fromUtf8("按钮复制"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(guessed_);
  layout->addWidget(candidates_);
  layout->addWidget(copy_button_, 0, Qt::AlignRight);

  connect(copy_button_, &QPushButton::clicked, this, &GuessWindow::CopySelectedResult);
  connect(candidates_, &QTreeWidget::itemDoubleClicked, this, &GuessWindow::CopySelectedResult);
  auto* copy = new QShortcut(QKeySequence::Copy, candidates_);
  copy->setContext(Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, &GuessWindow::CopySelectedResult);
}

void GuessWindow::ShowGuess(const QString& text) {
  candidates_->clear();
  if (text.isEmpty()) {
    guessed_->setText(ResultBoxString(kEmptyTextMessage));
  } else {
    guessed_->setText(Shown(text));
    const QString as_it_stands = QString::fromUtf8("原文");
    const QString arrow = QString::fromUtf8(" → ");
    for (const Candidate& c : GuessOriginal(context_, text.toStdString())) {
      QStringList steps;
      for (const std::string& step : c.steps) steps << QString::fromStdString(step);
      const QString result =
          QString::fromStdString(c.file_type.empty() ? c.result : "[" + c.file_type + "]");
      auto* item = new QTreeWidgetItem(candidates_);
      item->setText(kResult, Shown(result));
      item->setData(kResult, kResultRole, result);
      item->setText(kSteps, steps.isEmpty() ? as_it_stands : steps.join(arrow));
      item->setText(kScore, QString::number(c.score, 'f', 2) +
                                (c.plausible ? QString::fromUtf8(" 可信") : QString()));
    }
    if (candidates_->topLevelItemCount() > 0) {
      candidates_->setCurrentItem(candidates_->topLevelItem(0));
    }
  }
  candidates_->resizeColumnToContents(kSteps);
  candidates_->resizeColumnToContents(kScore);
  show();
  raise();
  activateWindow();
}

void GuessWindow::CopySelectedResult() {
  const QTreeWidgetItem* item = candidates_->currentItem();
  if (item != nullptr)
    QApplication::clipboard()->setText(item->data(kResult, kResultRole).toString());
}

}  // namespace quillet
