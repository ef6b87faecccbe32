/*
 * Formats a candidate's result, steps and score as Qt strings, and builds the one-line guess
 * summary and the note on characters GBK could not hold.
 */
#include "gui/candidate_text.h"

#include <QStringList>

#include <algorithm>

namespace quillet {

QString CandidateResult(const Candidate& candidate) {
  if (!candidate.file_type.empty()) return QString::fromStdString("[" + candidate.file_type + "]");
  QString result = QString::fromStdString(candidate.text);
  // Line breaks become LF only, so text with CRLF line ends shows the same as text with LF.
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return result;
}

QString CandidateSteps(const Candidate& candidate) {
  if (candidate.steps.empty()) return QString::fromUtf8("原文");
  QStringList steps;
  for (const std::string& step : candidate.steps) steps << QString::fromStdString(step);
  return steps.join(QString::fromUtf8(" → "));
}

QString CandidateScore(const Candidate& candidate) {
  return QString::number(candidate.score, 'f', 2) +
         (candidate.plausible ? QString::fromUtf8(" 可信") : QString());
}

QString GuessSummary(const std::vector<Candidate>& candidates) {
  // The candidate named is the first plausible one in list order.
  const auto best = std::find_if(candidates.begin(), candidates.end(),
                                 [](const Candidate& c) { return c.plausible; });
  if (best == candidates.end()) return QString::fromUtf8("猜测：没有读来自然的结果");
  return QString::fromUtf8("猜测：%1（%2，%3）")
      .arg(CandidateResult(*best), CandidateSteps(*best), QString::number(best->score, 'f', 2));
}

QString LossSummary(const GbkLoss& loss) {
  if (loss.count == 0) return {};
  QStringList named;
  for (const char32_t c : loss.first_distinct) {
    // A surrogate code point cannot stand alone as a character, so it shows as U+FFFD while its
    // code is still printed.
    const QString shown = c >= 0xD800 && c <= 0xDFFF ? QString(QChar::ReplacementCharacter)
                                                     : QString::fromUcs4(&c, 1);
    named
        << shown +
               QStringLiteral(" U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
  }
  if (loss.more_distinct) named << QString::fromUtf8("…");
  return QString::fromUtf8("%1 个字符 GBK 里没有，成了“?”：%2")
      .arg(loss.count)
      .arg(named.join(QString::fromUtf8("、")));
}

}  // namespace quillet
