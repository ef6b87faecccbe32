/*
 * Builds the --list output in one string and writes it at once: the report's standard rows with
 * their numbers and labels, then the guess's step names. The output is either a JSON object or
 * plain text in the chosen encoding.
 */
#include "cli/list_output.h"

#include <string>

#include "cli/translate.h"
#include "guess/search/step_names.h"
#include "platform/edge_encoding.h"
#include "report/report_json.h"
#include "report/report_rows.h"

namespace quillet {
namespace {

std::string Json() {
  std::string json = "{\"rows\":[";
  for (const ReportRow& row : StandardReportRows()) {
    // Row numbers start at 1, so every row after the first gets its comma before it.
    if (row.number > 1) json += ',';
    json += "{\"row\":" + std::to_string(row.number) + ",\"label\":" + JsonString(row.label) + "}";
  }
  json += "],\"steps\":[";
  bool first = true;
  for (const std::string& step : StepNames()) {
    if (!first) json += ',';
    first = false;
    // Step names are turned to GBK first, so that JsonString gets the same kind of text as the GBK
    // labels.
    json += JsonString(GbkFromUtf8(step));
  }
  return json + "]}\n";
}

// The labels are GBK, and so are the names once made so: written as they stand, or read as GBK
// into UTF-8.
std::string PlainList(const Options& options) {
  const auto shown = [&options](const Text& text) {
    // With --encoding=gbk the GBK bytes go out untouched; otherwise they are read into UTF-8.
    return options.encoding == codec::Charset::kGbk ? std::string(text.View()) : Utf8FromGbk(text);
  };
  std::string list = std::string(Tr("The report's rows (--rows):")) + "\n";
  for (const ReportRow& row : StandardReportRows()) {
    char number[8];
    // Right-aligns the number in four places, then two spaces, e.g. "  13  ".
    std::snprintf(number, sizeof number, "%4d  ", row.number);
    list += number + shown(row.label) + "\n";
  }
  list += std::string(Tr("The guess's steps (--guess):")) + "\n";
  // Six spaces line the step names up under the labels, past the number column.
  for (const std::string& step : StepNames()) list += "      " + shown(GbkFromUtf8(step)) + "\n";
  return list;
}

}  // namespace

void WriteList(const Options& options, std::FILE* output) {
  const std::string list = options.json ? Json() : PlainList(options);
  std::fwrite(list.data(), 1, list.size(), output);
}

}  // namespace quillet
