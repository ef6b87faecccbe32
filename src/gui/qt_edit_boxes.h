#pragma once

// The window operations of a run on Qt's widgets. Texts cross as GBK: an edit box holds
// Unicode, so reading one turns it into GBK as an ANSI edit box would ("?" for what GBK lacks),
// and GBK bytes that do not decode show as U+FFFD. In the result box a line break is CR LF on
// the Text side.

#include <vector>

#include "guess/view/row_marks.h"
#include "text/values.h"

class QLineEdit;
class QString;
class QPlainTextEdit;

namespace quillet {

Text ReadLineEdit(const QLineEdit& box);

// A text as the result box holds it: Unicode, a line break for each CR LF. Its length is the
// room the text takes in the box's document.
QString ResultBoxString(const Text& text);
// The other way: a line break becomes CR LF.
Text FromResultBoxString(QString string);

// The box's whole content, with CR LF for each line break.
Text ReadResultBox(const QPlainTextEdit& box);
// Replaces the whole content; the caret goes to the start.
void SetResultBox(QPlainTextEdit& box, const Text& text);
// Inserts text at the end, the stretches of it given (counted from its start) drawn as labels:
// in another colour and weight than the results. The caret, a selection and the scrolling stay
// where they are, so that a long report is read from its header while the run goes on; the
// insertion is not undoable.
void AppendToResultBox(QPlainTextEdit& box, const Text& text,
                       const std::vector<BoxStretch>& labels = {});

// A box with the text, the title and one OK button, no icon and no owner; on top and modal for
// the whole program. Returns once it is closed.
void ShowTaskModalMessageBox(const Text& text, const Text& title);

}  // namespace quillet
