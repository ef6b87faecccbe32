#include "cli/report_tool.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <variant>

#include "cli/guess_output.h"
#include "cli/input.h"
#include "cli/input_notices.h"
#include "cli/list_output.h"
#include "cli/options.h"
#include "cli/row_selection.h"
#include "cli/text_output.h"
#include "cli/translate.h"
#include "platform/edge_encoding.h"
#include "platform/messages.h"
#include "report/report_json.h"
#include "report/run_report.h"

namespace quillet {
namespace {

void Complain(std::FILE* errors, const std::string& what) {
  std::fprintf(errors, "quillet-report: %s\n%s\n", what.c_str(),
               Tr("Try 'quillet-report --help' for more."));
}

// Says why the output failed, except for a reader that went away (a closed pipe): that ends
// the program quietly, as it ends cat, with a status of its own.
int OutputFailed(std::FILE* errors) {
  if (errno == EPIPE) return kClosedOutputStatus;
  std::fprintf(errors, "quillet-report: %s\n",
               FormatMessage(Tr("cannot write the report: %s"), std::strerror(errno)).c_str());
  return 1;
}

// What every text of a run shares: the options, the guess's context and limits, the rows, the
// streams.
struct Run {
  const Options& options;
  const GuessContext* guess;
  GuessLimits limits;
  std::span<const ReportRow> rows;
  std::FILE* output;
  std::FILE* errors;
  InputNotices notices;
};

// The report (or the guess) of one text in the form the options ask for. line is the text's
// line number with --lines, else 0. Returns true when the text was empty.
bool Report(Run& run, std::string bytes, std::size_t line) {
  const Options& options = run.options;
  // The guess reads the text as given, in Unicode: it loses nothing GBK lacks.
  if (run.guess != nullptr) {
    return WriteGuess(*run.guess, run.limits, bytes, options, line != 0, run.output, run.errors);
  }
  Text source;
  if (options.encoding == Encoding::kGbk) {
    source = Text(std::move(bytes));
  } else {
    source = GbkFromUtf8(bytes);
    run.notices.CheckUtf8(bytes, source, line);
  }
  if (options.json) {
    JsonReportSink json(std::move(source), [&run](std::string_view piece) {
      std::fwrite(piece.data(), 1, piece.size(), run.output);
    });
    RowSelection selection(json, options.rows);
    RunReport(selection, run.rows);
    return json.ShowedMessage();
  }
  StreamWindow window(std::move(source), options.encoding, run.output, run.errors);
  TextLayoutSink layout(window);
  RowSelection selection(layout, options.rows);
  RunReport(selection, run.rows);
  return window.ShowedMessage();
}

int ReportOneText(Run& run, std::FILE* input) {
  std::string bytes;
  if (run.options.text) {
    bytes = *run.options.text;
  } else {
    std::optional<std::string> read = ReadWholeInput(input);
    if (!read) {
      Complain(run.errors,
               FormatMessage(Tr("cannot read standard input: %s"), std::strerror(errno)));
      return 2;
    }
    bytes = std::move(*read);
  }
  if (bytes.size() > kMaxTextBytes) {
    Complain(run.errors, Tr("the test text is longer than the limit of 100 MiB"));
    return 2;
  }
  if (const std::size_t zero = CutAtZeroByte(bytes)) {
    std::fprintf(run.errors, "quillet-report: %s\n",
                 FormatMessage(Tr("standard input holds a zero byte at byte %zu: the text ends "
                                  "before it (%zu bytes), and the rest is not part of it"),
                               zero, zero - 1)
                     .c_str());
  }
  const bool empty = Report(run, std::move(bytes), 0);
  if (std::fflush(run.output) != 0 || std::ferror(run.output)) return OutputFailed(run.errors);
  return empty ? 1 : 0;
}

int ReportEachLine(Run& run, std::FILE* input) {
  LineReader reader(input);
  std::string line;
  bool any_empty = false;
  for (;;) {
    switch (reader.Next(line)) {
      case LineReader::Status::kEnd:
        return any_empty ? 1 : 0;
      case LineReader::Status::kReadError:
        Complain(run.errors,
                 FormatMessage(Tr("cannot read standard input: %s"), std::strerror(errno)));
        return 2;
      case LineReader::Status::kTooLong:
        Complain(run.errors, FormatMessage(Tr("line %zu is longer than the limit of 100 MiB"),
                                           reader.LineNumber()));
        return 2;
      case LineReader::Status::kLine:
        break;
    }
    if (const std::size_t zero = CutAtZeroByte(line)) {
      std::fprintf(run.errors, "quillet-report: %s\n",
                   FormatMessage(Tr("line %zu holds a zero byte at byte %zu: its text ends before "
                                    "it (%zu bytes), and the rest of the line is not part of it"),
                                 reader.LineNumber(), zero, zero - 1)
                       .c_str());
    }
    any_empty |= Report(run, std::move(line), reader.LineNumber());
    // Each report goes out whole as soon as it is made, so a reader sees the lines as they come
    // and a closed output ends the run at once.
    if (std::fflush(run.output) != 0) return OutputFailed(run.errors);
  }
}

}  // namespace

int RunReportTool(std::span<const std::string_view> arguments, std::FILE* input, std::FILE* output,
                  std::FILE* errors, const GuessContextLoader& load_guess_context) {
  const std::variant<Options, std::string> parsed = ParseOptions(arguments);
  if (const auto* complaint = std::get_if<std::string>(&parsed)) {
    Complain(errors, *complaint);
    return 2;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.help) {
    std::fwrite(Usage().data(), 1, Usage().size(), output);
    return std::fflush(output) != 0 ? OutputFailed(errors) : 0;
  }
  if (options.version) {
    std::fputs("quillet-report " QUILLET_VERSION "\n", output);
    return std::fflush(output) != 0 ? OutputFailed(errors) : 0;
  }
  if (options.list) {
    WriteList(options, output);
    return std::fflush(output) != 0 ? OutputFailed(errors) : 0;
  }
  // The key is given as the text is, and becomes GBK the same way.
  const Text key = !options.key                         ? Text()
                   : options.encoding == Encoding::kGbk ? Text(*options.key)
                                                        : GbkFromUtf8(*options.key);
  std::optional<GuessContext> guess;
  if (options.guess) {
    std::variant<GuessContext, std::string> loaded = load_guess_context();
    if (const auto* why = std::get_if<std::string>(&loaded)) {
      std::fprintf(errors, "quillet-report: %s\n", why->c_str());
      return kMissingDataStatus;
    }
    guess.emplace(std::move(std::get<GuessContext>(loaded)));
  }
  GuessLimits limits;
  limits.top = static_cast<std::size_t>(options.top);
  limits.rc4_key = std::string(key.View());
  const std::vector<ReportRow> rows = RowsToRun(
      options.key
          ? ReportRowsWithRc4Key(key)
          : std::vector<ReportRow>(StandardReportRows().begin(), StandardReportRows().end()),
      options.rows);
  Run run{options, guess ? &*guess : nullptr, limits, rows, output, errors, InputNotices(errors)};
  return options.lines ? ReportEachLine(run, input) : ReportOneText(run, input);
}

}  // namespace quillet
