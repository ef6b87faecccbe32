#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "text/values.h"

namespace quillet {

// The report's rows by name; each one's value is its number.
enum class Row : int {
  kRc4Encrypt = 1,
  kRc4Decrypt,
  kUrlEncodeGbk,
  kUrlDecodeGbk,
  kSimplifiedToTraditional,
  kTraditionalToSimplified,
  kBase64Encode,
  kBase64Decode,
  kBig5ToTraditional,
  kBig5ToSimplified,
  kTraditionalToBig5,
  kSimplifiedToBig5,
  kAnsiToUtf8,
  kUtf8ToAnsi,
  kUcs2ToAnsi,
  kAnsiToUcs2,
  kUrlEncodeUtf8,
  kUrlDecodeUtf8,
  kAnsiToUnicodeText,
  kUnicodeTextToAnsi,
  kAsciiToUnicode,
  kUnicodeToUtf8,
  kUtf8ToUnicode,
  kAnsiToUnicode,
  kUnicodeToAnsi,
  kGb2312ToUtf8,
  kUtf8ToGb2312,
};
inline constexpr int kRowCount = static_cast<int>(Row::kUtf8ToGb2312);
constexpr int Number(Row row) { return static_cast<int>(row); }

// One row of the report: a transform applied to the run's test text. Rows 2 and 8 replace the
// test text with a cleaned one, which the rows after them see.
struct ReportRow {
  int number;
  const char* label;  // GBK, without the layout's leading spaces and line end
  std::function<Text(Text& source)> transform;
};

// Every row, in the order of the report.
std::span<const ReportRow> StandardReportRows();

// A row's bare label (GBK): "RC4\xBD\xE2\xC3\xDC" (RC4解密).
std::string_view RowLabel(Row row);

// The same rows with RC4 encryption and decryption under key instead of the empty key.
std::vector<ReportRow> ReportRowsWithRc4Key(const Text& key);

// The line that follows a row's result in the report's text: two spaces, the label, CR LF; the
// last row has a space before its CR LF.
Text LabelLine(int number, std::string_view label);

}  // namespace quillet
