/*
 * RowsToRun trims the rows to those a selection needs, and RowSelection then passes only selected
 * row numbers on to the wrapped sink, or every row when nothing is selected.
 */
#include "cli/row_selection.h"

#include <algorithm>

namespace quillet {

std::vector<ReportRow> RowsToRun(std::span<const ReportRow> rows, std::span<const int> selected) {
  if (selected.empty()) return {rows.begin(), rows.end()};
  // For selected {4, 13}, rows numbered up to 13 run.
  const int last = *std::max_element(selected.begin(), selected.end());
  std::vector<ReportRow> needed;
  for (const ReportRow& row : rows) {
    if (row.number <= last) needed.push_back(row);
  }
  return needed;
}

void RowSelection::AddRow(int number, std::string_view label, Text result) {
  if (selected_.empty() ||
      std::find(selected_.begin(), selected_.end(), number) != selected_.end()) {
    sink_.AddRow(number, label, std::move(result));
  }
}

}  // namespace quillet
