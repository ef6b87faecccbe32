/*
 * TooltipText turns plain text into tooltip markup: long text of any script is broken into lines
 * no wider than a bound, given newlines stay line breaks, markup characters show literally, and
 * text beyond a screenful is cut and ends with an ellipsis.
 */
#include "gui/tooltip_text.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTextDocument>
#include <QToolTip>

namespace quillet {
namespace {

// The lines a tooltip shows, as plain text.
QStringList Lines(const QString& tooltip) {
  QTextDocument document;
  document.setHtml(tooltip);
  // Splitting on U+2028 and joining with newlines makes both kinds of break end a line, so the
  // last split on '\n' yields every line.
  return document.toPlainText().split(QChar::LineSeparator).join('\n').split('\n');
}

TEST(TooltipTextTest, BreaksAnyTextIntoLinesAScreenHolds) {
  const QFontMetrics metrics(QToolTip::font());
  // An unbroken Latin run, Han text with no spaces, and spaced mixed text: each needs breaking in
  // a different way, and each must come out as more than one line.
  for (const QString& text : {QString(3000, QLatin1Char('x')), QString(500, QChar(0x4E2D)),
                              QString::fromUtf8("中文 and words ").repeated(100)}) {
    const QStringList lines = Lines(TooltipText(text));
    EXPECT_GT(lines.size(), 1);
    EXPECT_LE(lines.size(), 30);
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), 620);
  }
  EXPECT_EQ(Lines(TooltipText(QStringLiteral("one\ntwo"))), QStringList({"one", "two"}));
  EXPECT_EQ(Lines(TooltipText(QStringLiteral("<b>&amp;</b>"))), QStringList({"<b>&amp;</b>"}));
  EXPECT_TRUE(TooltipText(QString()).isEmpty());
  // Past a screenful, the rest is left out and says so.
  EXPECT_TRUE(Lines(TooltipText(QString(100000, QLatin1Char('y')))).back().endsWith(QChar(0x2026)));
  EXPECT_FALSE(Lines(TooltipText(QStringLiteral("short"))).back().endsWith(QChar(0x2026)));
}

}  // namespace
}  // namespace quillet
