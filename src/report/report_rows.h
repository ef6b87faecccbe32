#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "text/values.h"

namespace quillet {

// One row of the report: a transform applied to the run's test text. Rows 2 and 8 replace the
// test text with a cleaned one, which the rows after them see.
struct ReportRow {
  int number;
  const char* label;  // GBK, without the layout's leading spaces and line end
  std::function<Text(Text& source)> transform;
};

// The 27 rows, in the order of the report.
std::span<const ReportRow> StandardReportRows();

// The same rows with RC4 (rows 1 and 2) under key instead of the empty key.
std::vector<ReportRow> ReportRowsWithRc4Key(const Text& key);

// The line that follows a row's result in the report's text: two spaces, the label, CR LF; the
// last row has a space before its CR LF.
Text LabelLine(int number, std::string_view label);

}  // namespace quillet
