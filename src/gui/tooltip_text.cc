#include "gui/tooltip_text.h"

#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>

namespace quillet {
namespace {

// A tooltip's width and height in lines: well inside the smallest screen people use (1024 ×
// 768), and long enough to read a paragraph in.
constexpr qreal kLineWidth = 600;
constexpr int kMostLines = 30;
// More characters than the narrowest of them fill a line with: what is laid out at most.
constexpr int kMostCharactersPerLine = 200;

}  // namespace

QString TooltipText(const QString& text) {
  if (text.isEmpty()) return {};
  QString head = text.left(kMostLines * kMostCharactersPerLine);
  bool cut = head.size() < text.size();
  head.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  head.replace(QLatin1Char('\n'), QChar::LineSeparator);  // where the layout breaks a line
  QTextLayout layout(head, QToolTip::font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    if (lines.size() == kMostLines) {
      cut = true;
      break;
    }
    line.setLineWidth(kLineWidth);
    QString piece = head.mid(line.textStart(), line.textLength());
    piece.remove(QChar::LineSeparator);
    lines << piece;
  }
  layout.endLayout();
  QString wrapped = lines.join(QLatin1Char('\n'));
  if (cut) wrapped += QChar(0x2026);
  // As rich text, so that a text that looks like markup shows as it is, and Qt wraps no more.
  return QStringLiteral("<p style='white-space:pre'>") + wrapped.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace quillet
