#include "cli/report_tool.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <variant>

#include "cli/guess_output.h"
#include "cli/input.h"
#include "cli/options.h"
#include "cli/text_output.h"
#include "platform/edge_encoding.h"
#include "report/report_json.h"
#include "report/run_report.h"

namespace quillet {
namespace {

void Complain(std::FILE* errors, const std::string& what) {
  std::fprintf(errors, "quillet-report: %s\nTry 'quillet-report --help' for more.\n", what.c_str());
}

// Says why the output failed, except for a reader that went away (a closed pipe): that ends
// the program quietly, as it ends cat.
int OutputFailed(std::FILE* errors) {
  if (errno != EPIPE) {
    std::fprintf(errors, "quillet-report: cannot write the report: %s\n", std::strerror(errno));
  }
  return 1;
}

// The report (or the guess) of one text in the form the options ask for. Returns true when the text
// was empty.
bool Report(std::string bytes, const Options& options, const GuessContext* guess, std::FILE* output,
            std::FILE* errors) {
  if (guess != nullptr) return WriteGuess(*guess, bytes, options, output, errors);
  Text source = options.encoding == Encoding::kGbk ? Text(std::move(bytes)) : GbkFromUtf8(bytes);
  if (options.json) {
    JsonReportSink sink(std::move(source), [output](std::string_view piece) {
      std::fwrite(piece.data(), 1, piece.size(), output);
    });
    RunReport(sink);
    return sink.ShowedMessage();
  }
  StreamWindow window(std::move(source), options.encoding, output, errors);
  RunReport(window);
  return window.ShowedMessage();
}

int ReportOneText(const Options& options, const GuessContext* guess, std::FILE* input,
                  std::FILE* output, std::FILE* errors) {
  std::string bytes;
  if (options.text) {
    bytes = *options.text;
  } else {
    std::optional<std::string> read = ReadWholeInput(input);
    if (!read) {
      Complain(errors, std::string("cannot read standard input: ") + std::strerror(errno));
      return 2;
    }
    bytes = std::move(*read);
  }
  if (bytes.size() > kMaxTextBytes) {
    Complain(errors, "the test text is longer than the limit of 100 MiB");
    return 2;
  }
  if (const std::size_t zero = CutAtZeroByte(bytes)) {
    std::fprintf(errors,
                 "quillet-report: standard input holds a zero byte at byte %zu: the text ends "
                 "before it (%zu bytes), and the rest is not part of it\n",
                 zero, zero - 1);
  }
  const bool empty = Report(std::move(bytes), options, guess, output, errors);
  if (std::fflush(output) != 0 || std::ferror(output)) return OutputFailed(errors);
  return empty ? 1 : 0;
}

int ReportEachLine(const Options& options, const GuessContext* guess, std::FILE* input,
                   std::FILE* output, std::FILE* errors) {
  LineReader reader(input);
  std::string line;
  bool any_empty = false;
  for (;;) {
    switch (reader.Next(line)) {
      case LineReader::Status::kEnd:
        return any_empty ? 1 : 0;
      case LineReader::Status::kReadError:
        Complain(errors, std::string("cannot read standard input: ") + std::strerror(errno));
        return 2;
      case LineReader::Status::kTooLong:
        Complain(errors, "line " + std::to_string(reader.LineNumber()) +
                             " is longer than the limit of 100 MiB");
        return 2;
      case LineReader::Status::kLine:
        break;
    }
    if (const std::size_t zero = CutAtZeroByte(line)) {
      std::fprintf(errors,
                   "quillet-report: line %zu holds a zero byte at byte %zu: its text ends before "
                   "it (%zu bytes), and the rest of the line is not part of it\n",
                   reader.LineNumber(), zero, zero - 1);
    }
    any_empty |= Report(std::move(line), options, guess, output, errors);
    // Each report goes out whole as soon as it is made, so a reader sees the lines as they come
    // and a closed output ends the run at once.
    if (std::fflush(output) != 0) return OutputFailed(errors);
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
    return 0;
  }
  if (options.version) {
    std::fputs("quillet-report " QUILLET_VERSION "\n", output);
    return 0;
  }
  std::optional<GuessContext> guess;
  if (options.guess) {
    std::variant<GuessContext, std::string> loaded = load_guess_context();
    if (const auto* why = std::get_if<std::string>(&loaded)) {
      std::fprintf(errors, "quillet-report: %s\n", why->c_str());
      return kMissingDataStatus;
    }
    guess.emplace(std::move(std::get<GuessContext>(loaded)));
  }
  const GuessContext* context = guess ? &*guess : nullptr;
  return options.lines ? ReportEachLine(options, context, input, output, errors)
                       : ReportOneText(options, context, input, output, errors);
}

}  // namespace quillet
