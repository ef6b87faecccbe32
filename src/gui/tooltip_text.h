#pragma once

#include <QString>

namespace quillet {

// A text as a tooltip shows it whole: broken into lines that a screen holds, whatever the
// text's own line breaks and spaces. Past a screenful the rest is left out, which "…" says.
QString TooltipText(const QString& text);

}  // namespace quillet
