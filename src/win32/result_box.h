#pragma once

// The result box: a RichEdit control the user reads and selects in but cannot type into, whose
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

  // Replaces the whole text; the marks go with it.
  void Set(const std::wstring& text);
  // Inserts text at the end, where the caret goes (a selection is dropped), and scrolls it into
  // view. The insertion cannot be undone.
  void Append(const std::wstring& text);
  // The stretches' ground yellow, the rest's as it was; in the box's units (a line break one).
  void Mark(const std::vector<BoxStretch>& stretches);

  // The whole text, a line break as CR LF.
  std::wstring Text() const;
  // The selection, a line break as LF; empty when nothing is selected.
  std::wstring Selection() const;

 private:
  WindowHandle box_;
};

}  // namespace quillet::win32
