#pragma once

// The result box: a RichEdit control the user reads and selects in but cannot type into, whose
// header and label lines are drawn apart from the results (in their own colour, bold), and whose
// results that read naturally are marked with a yellow ground.

#include <string>
#include <vector>

#include "guess/view/row_marks.h"
#include "win32/handles.h"

namespace quillet::win32 {

class ResultBox {
 public:
  // Loads RichEdit and makes the box as a child of parent with the control id.
  ResultBox(WindowHandle parent, int id, const std::wstring& text);

  WindowHandle Handle() const { return box_; }

  // Replaces the whole text, shown from its start; the marks go with it.
  void Set(const std::wstring& text);
  // Inserts text at the end, the stretches of it given (counted from its start, a line break
  // one) drawn as labels. The selection and the scrolling stay as they are, so that a long
  // report is read from its header while the run goes on. The insertion cannot be undone.
  void Append(const std::wstring& text, const std::vector<BoxStretch>& labels = {});
  // The box's length in its units (a line break one).
  int Length() const;
  // Whether the end of the text is in view, where appended text would show.
  bool EndInView() const;
  // The place under a point of the box's client area, in its units.
  int PlaceAt(int x, int y) const;
  // The stretches' ground yellow, the rest's as it was (white since the box was set: a run marks
  // once it has ended); in the box's units (a line break one).
  void Mark(const std::vector<BoxStretch>& stretches);

  // The whole text, a line break as CR LF.
  std::wstring Text() const;
  // The selection, a line break as LF; empty when nothing is selected.
  std::wstring Selection() const;

 private:
  WindowHandle box_;
};

}  // namespace quillet::win32
