/*
 * Marks report rows and tracks where rows, labels and marks lie in a window's result box.
 * BeginReport resets the layout to the header and bumps its generation; each AddRow measures the
 * result and its label, records them and grows the box; EndReport keeps only marks made under the
 * current generation, so a nested run's reset drops the marks the outer run recorded before it.
 */
#include "guess/view/row_marks.h"

#include "guess/score/reads_naturally.h"
#include "platform/edge_encoding.h"
#include "report/report_rows.h"

namespace quillet {

bool RowMarker::Marks(const Text& result) {
  if (language_ == nullptr || result.IsEmpty()) return false;
  // The typed text is judged once, at the first nonempty result, and reused for every later row.
  if (!text_reads_naturally_) text_reads_naturally_ = ReadsNaturally(*language_, typed_);
  return !*text_reads_naturally_ && ReadsNaturally(*language_, result);
}

int BoxLength(const Text& text) {
  const std::u16string units = Utf16FromGbk(text);
  int length = static_cast<int>(units.size());
  for (std::size_t k = 1; k < units.size(); ++k) {
    // A CR LF pair is one unit in the box: a, CR, LF, b is four UTF-16 units but length 3.
    if (units[k] == u'\n' && units[k - 1] == u'\r') --length;
  }
  return length;
}

void ResultBoxLayout::Set(const Text& text) {
  length_ = BoxLength(text);
  ++generation_;
  marks_.clear();
  labels_.assign({{0, length_}});
  rows_.clear();
}

const BoxRow* ResultBoxLayout::RowAt(int place) const {
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    // A row reaches the next row's start, or the box's end, so its label line falls inside it.
    const int end = k + 1 < rows_.size() ? rows_[k + 1].result.start : length_;
    if (place >= rows_[k].result.start && place < end) return &rows_[k];
  }
  return nullptr;
}

void MarkingLayoutSink::BeginReport(const Text& header, const Text& text) {
  TextLayoutSink::BeginReport(header, text);
  box_.Set(header);
}

void MarkingLayoutSink::AddRow(int number, std::string_view label, Text result) {
  const int start = box_.Length();
  const int length = BoxLength(result);
  if (marker_.Marks(result)) marked_.push_back({box_.Generation(), {start, length}});
  box_.AddRow({number, {start, length}, run_});
  // A label line begins with spaces: no line break spans the result and its label.
  const int label_length = BoxLength(LabelLine(number, label));
  box_.AddLabel({start + length, label_length});
  box_.Append(length + label_length);
  TextLayoutSink::AddRow(number, label, std::move(result));
}

void MarkingLayoutSink::EndReport() {
  for (const MarkedRow& row : marked_) {
    if (row.generation == box_.Generation()) box_.AddMark(row.stretch);
  }
}

}  // namespace quillet
