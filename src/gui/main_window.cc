#include "gui/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>

#include <limits>

#include "guess/view/guess_words.h"
#include "guess/view/window_layout.h"
#include "guess/view/window_texts.h"
#include "gui/content_dialog.h"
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
      key_label_(new QLabel(QString::fromUtf8(window_texts::kKeyLabel), this)),
      key_box_(new QLineEdit(this)),
      open_button_(new QPushButton(QString::fromUtf8(window_texts::kOpenFile), this)),
      charset_box_(new QComboBox(this)),
      cancel_button_(new QPushButton(QString::fromUtf8(window_texts::kCancel), this)),
      follow_timer_(new QTimer(this)),
      pump_([this] {
        if (EndOfReportInView()) InsertPendingText();
      }) {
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
  // The report is read, selected and copied, never typed into; Tab leaves the box.
  result_box_->setReadOnly(true);
  result_box_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  result_box_->setTabChangesFocus(true);
  // Without it the box works out its scroll range by laying out the blocks at the end of the
  // report on every change: each row of megabytes then, though nobody looks at them (measured:
  // the 5 MB text from 24 s in the window). With it the range is the lines counted so far, and
  // only the blocks in view are laid out.
  result_box_->setCenterOnScroll(true);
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
  setTabOrder(result_box_, key_box_);
  setTabOrder(key_box_, open_button_);
  setTabOrder(open_button_, charset_box_);

  key_label_->setObjectName(QString::fromUtf8("标签密钥"));
  key_box_->setObjectName(QString::fromUtf8("编辑框密钥"));
  key_box_->setMaxLength(std::numeric_limits<int>::max());
  BlackOnWhite(*key_box_);
  connect(key_box_, &QLineEdit::textChanged, this, [this] {
    if (guess_window_ != nullptr) guess_window_->SetLimits(Limits());
  });
  open_button_->setObjectName(QString::fromUtf8("按钮打开文件"));
  connect(open_button_, &QPushButton::clicked, this, &MainWindow::ChooseFile);
  charset_box_->setObjectName(QString::fromUtf8("编码"));
  charset_box_->addItem(QString::fromUtf8(window_texts::kGbk));
  charset_box_->addItem(QString::fromUtf8(window_texts::kUtf8));
  cancel_button_->setObjectName(QString::fromUtf8("按钮取消"));
  cancel_button_->setEnabled(false);
  connect(cancel_button_, &QPushButton::clicked, this, &MainWindow::CancelRuns);
  auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(cancel, &QShortcut::activated, this, &MainWindow::CancelRuns);
  // A file dropped anywhere on the window is opened; the boxes would take its name as text.
  setAcceptDrops(true);
  source_box_->setAcceptDrops(false);
  result_box_->setAcceptDrops(false);
  // Once the box shows anything else, the file is no longer the test text.
  connect(source_box_, &QLineEdit::textChanged, this, [this] { opened_.reset(); });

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
  set(*key_label_, places.key_label);
  set(*key_box_, places.key_box);
  set(*open_button_, places.open_button);
  set(*charset_box_, places.charset_box);
  set(*cancel_button_, places.cancel_button);
}

GuessWindow& MainWindow::MadeGuessWindow() {
  if (guess_window_ == nullptr) {
    guess_window_ = new GuessWindow(guess_, this);
    guess_window_->SetLimits(Limits());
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
  const RunFindings findings =
      FindingsOfRun(guess_, Limits(), typed.toStdString(), text, following);
  status_line_->SetWholeText(QString::fromStdString(findings.status));
  if (following && !text.IsEmpty()) guess_window_->ListGuess(typed, findings.candidates);
}

void MainWindow::FollowTheSourceBox() {
  if (!GuessWindowOpen()) return;
  const QString text = source_box_->text();
  guess_window_->ListGuess(text, text.isEmpty()
                                     ? std::vector<Candidate>()
                                     : GuessOriginal(guess_, text.toStdString(), Limits()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  closed_ = true;
  // Runs under way stop at their next row, so that the program ends soon after its window.
  runs_.CancelAll();
  QWidget::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
  closed_ = false;
  QWidget::showEvent(event);
}

void MainWindow::CancelRuns() {
  if (runs_.UnderWay()) runs_.CancelAll();
}

Text MainWindow::KeyText() const { return ReadLineEdit(*key_box_); }

GuessLimits MainWindow::Limits() const {
  GuessLimits limits;
  limits.rc4_key = std::string(KeyText().View());
  return limits;
}

void MainWindow::OnRunClicked() {
  const int run = runs_.Start();
  const QString typed = source_box_->text();
  const Text source = ReadSourceText();
  const Text key = KeyText();
  const std::vector<ReportRow> rows = ReportRowsWithRc4Key(key);
  run_inputs_.Keep(run, source, key);
  const int row_count = static_cast<int>(rows.size());
  if (!source.IsEmpty()) cancel_button_->setEnabled(true);
  // Whatever the line said of the text before is no longer so.
  status_text_.clear();
  status_line_->SetWholeText(source.IsEmpty() ? QString()
                                              : QString::fromStdString(RunProgress(0, row_count)));
  WindowRunSink::Hooks hooks{
      .progress =
          [this, run, row_count](int done) {
            if (!closed_ && runs_.Latest(run)) {
              status_line_->SetWholeText(QString::fromStdString(RunProgress(done, row_count)));
            }
          },
      .goes_on = [this, run] { return !closed_ && !runs_.Cancelled(run); },
  };
  WindowRunSink sink(*this, box_layout_, RowMarker(&guess_.Language(), typed.toStdString()),
                     std::move(hooks), run);
  RunReport(source, sink, rows);
  InsertPendingText();
  runs_.Finish();
  if (!runs_.UnderWay()) {
    cancel_button_->setEnabled(false);
    run_inputs_.KeepOnlyShown(box_layout_);
  }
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
    if (runs_.Latest(run)) {
      if (runs_.Cancelled(run)) {
        status_line_->SetWholeText(QString::fromStdString(RunCancelled(sink.RowsDone())));
      } else {
        SayWhatTheRunFound(typed, source);
      }
    }
  }
  ReleaseFreedMemory();
}

void MainWindow::ChooseFile() {
  const QString path =
      QFileDialog::getOpenFileName(this, QString::fromUtf8(window_texts::kOpenFile));
  if (!path.isEmpty()) OpenFile(path);
}

bool MainWindow::OpenFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    status_line_->SetWholeText(QString::fromUtf8("打不开 ") + path + QStringLiteral("：") +
                               file.errorString());
    return false;
  }
  const QByteArray bytes = file.readAll();
  const codec::Charset charset =
      charset_box_->currentIndex() == 0 ? codec::Charset::kGbk : codec::Charset::kUtf8;
  OpenedText opened = TextOfFile(bytes.toStdString(), charset);
  source_box_->setText(QString::fromStdString(opened.shown));
  source_box_->setCursorPosition(0);
  const std::string summary =
      OpenedSummary(QFileInfo(path).fileName().toStdString(),
                    static_cast<std::size_t>(bytes.size()), charset, opened.cut_at_zero);
  opened_ = std::move(opened);  // after the box took it: its change forgets the file
  status_text_.clear();
  status_line_->SetWholeText(QString::fromStdString(summary) +
                             QString::fromUtf8("；按“运行”看报告"));
  return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* data = event->mimeData();
  if ((data->hasUrls() && !data->urls().isEmpty() && data->urls().front().isLocalFile()) ||
      data->hasText()) {
    event->acceptProposedAction();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (data->hasUrls() && !data->urls().isEmpty() && data->urls().front().isLocalFile()) {
    OpenFile(data->urls().front().toLocalFile());
  } else if (data->hasText()) {
    source_box_->setText(data->text());
  } else {
    return;
  }
  event->acceptProposedAction();
}

ContentDialog* MainWindow::ViewRow(int place) {
  const std::optional<RowBytes> row = RowAt(place);
  if (!row) return nullptr;
  const QString title = QString::fromUtf8("第 %1 行：").arg(row->number) +
                        ResultBoxString(Text(RowLabel(static_cast<Row>(row->number))));
  auto* dialog =
      new ContentDialog(title, ResultBoxString(row->result), std::string(row->result.View()), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  return dialog;
}

void MainWindow::SaveRow(int place) {
  const std::optional<RowBytes> row = RowAt(place);
  if (!row) return;
  const QString path =
      QFileDialog::getSaveFileName(this, QString::fromUtf8(window_texts::kSaveRow));
  if (path.isEmpty()) return;
  QString why;
  if (!SaveBytes(path, row->result.View(), why)) {
    status_line_->SetWholeText(QString::fromUtf8("保存不了 ") + path + QStringLiteral("：") + why);
  }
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
  if (box == result_box_) {
    // The row under the pointer.
    const int place = result_box_->cursorForPosition(at).position();
    const bool on_a_row = box_layout_.RowAt(place) != nullptr;
    menu->addSeparator();
    // Done once the menu is gone: the menu and its actions go when it closes.
    menu->addAction(
            QString::fromUtf8(window_texts::kViewRow), this,
            [this, place] { QTimer::singleShot(0, this, [this, place] { ViewRow(place); }); })
        ->setEnabled(on_a_row);
    menu->addAction(
            QString::fromUtf8(window_texts::kSaveRow), this,
            [this, place] { QTimer::singleShot(0, this, [this, place] { SaveRow(place); }); })
        ->setEnabled(on_a_row);
  }
  menu->popup(box->mapToGlobal(at));
}

bool MainWindow::EndOfReportInView() const {
  // Told by the scroll bar, which counts lines: a hit test in a block of megabytes would shape
  // it anew. A block not yet laid out counts as one line, so text is inserted until the blocks
  // in view are known to fill it.
  const QScrollBar* bar = result_box_->verticalScrollBar();
  return bar->value() + bar->pageStep() > bar->maximum();
}

void MainWindow::InsertPendingText() {
  if (pending_text_.IsEmpty()) return;
  if (!closed_) {
    // The layout knows where the header and the label lines are.
    // The layout is as far as the pending text goes: the labels past start are all in it.
    const int start = result_box_->document()->characterCount() - 1;
    std::vector<BoxStretch> labels;
    for (const BoxStretch& label : box_layout_.Labels()) {
      if (label.start + label.length > start) {
        labels.push_back({label.start - start, label.length});
      }
    }
    AppendToResultBox(*result_box_, pending_text_, labels);
  }
  pending_text_ = Text();
}

Text MainWindow::ReadSourceText() { return opened_ ? opened_->text : ReadLineEdit(*source_box_); }

void MainWindow::SetResultText(const Text& text) {
  // The box is emptied now and takes the text with what follows it, its labels then known.
  pending_text_ = text;
  if (!closed_) {
    result_box_->setExtraSelections({});
    SetResultBox(*result_box_, Text());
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
