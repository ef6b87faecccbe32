#include "gui/elided_label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QResizeEvent>

#include "gui/tooltip_text.h"

namespace quillet {
namespace {

// What the label shows of a text: one line (a line break as "⏎"), and no more characters than
// a screen could hold, so that eliding a text of megabytes stays cheap.
constexpr int kMostShownCharacters = 1000;

QString OneLine(const QString& text) {
  QString line = text.left(kMostShownCharacters);
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" ⏎ "));
  line.replace(QLatin1Char('\n'), QStringLiteral(" ⏎ "));
  return line;
}

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedLabel::SetWholeText(const QString& text) {
  whole_ = text;
  setToolTip(TooltipText(text));
  Elide();
}

void ElidedLabel::SetOnClick(std::function<void()> on_click) {
  on_click_ = std::move(on_click);
  setCursor(on_click_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

QSize ElidedLabel::sizeHint() const { return {0, QLabel::sizeHint().height()}; }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Elide();
}

void ElidedLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (on_click_ && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint())) {
    on_click_();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void ElidedLabel::Elide() {
  const QString line = OneLine(whole_);
  const QString shown =
      fontMetrics().elidedText(line, Qt::ElideRight, std::max(0, contentsRect().width()));
  // A text longer than what is shown of it always ends in "…".
  setText(whole_.size() > kMostShownCharacters && !shown.endsWith(QChar(0x2026))
              ? shown + QChar(0x2026)
              : shown);
}

}  // namespace quillet
