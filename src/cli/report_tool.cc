#include "cli/report_tool.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <variant>

#include "cli/batch_tuning.h"
#include "cli/cores.h"
#include "cli/guess_output.h"
#include "cli/input.h"
#include "cli/input_notices.h"
#include "cli/list_output.h"
#include "cli/memory_stream.h"
#include "cli/options.h"
#include "cli/ordered_workers.h"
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
// streams. Threads that work on texts at once read it and change nothing in it.
struct Run {
  const Options& options;
  const GuessContext* guess;
  GuessLimits limits;
  std::span<const ReportRow> rows;
  std::FILE* output;
  std::FILE* errors;
};

// Where one text's report and messages go.
struct Streams {
  std::FILE* output;
  std::FILE* errors;
};

// What the report of one text found that the run speaks of.
struct Outcome {
  bool empty = false;
  bool not_utf8 = false;  // for the hint that the input may be GBK, once a run
};

// The report (or the guess) of one text in the form the options ask for. line is the text's
// line number with --lines, else 0. The hint goes to notices before the report, or, without
// them, to the caller in the outcome.
Outcome Report(const Run& run, std::string bytes, std::size_t line, Streams streams,
               InputNotices* notices) {
  const Options& options = run.options;
  // The guess reads the text as given, in Unicode: it loses nothing GBK lacks.
  if (run.guess != nullptr) {
    return {WriteGuess(*run.guess, run.limits, bytes, options, line != 0, streams.output,
                       streams.errors)};
  }
  Outcome outcome;
  Text source;
  if (options.encoding == codec::Charset::kGbk) {
    source = Text(std::move(bytes));
  } else {
    source = GbkFromUtf8(bytes);
    outcome.not_utf8 = InputNotices::NoteLostCharacters(bytes, source, line, streams.errors);
    if (outcome.not_utf8 && notices != nullptr) notices->GiveGbkHint(line);
  }
  if (options.json) {
    JsonReportSink json([&streams](std::string_view piece) {
      std::fwrite(piece.data(), 1, piece.size(), streams.output);
    });
    RowSelection selection(json, options.rows);
    RunReport(std::move(source), selection, run.rows);
    outcome.empty = json.ShowedMessage();
    return outcome;
  }
  TextReportSink text(options.encoding, streams.output, streams.errors);
  RowSelection selection(text, options.rows);
  RunReport(std::move(source), selection, run.rows);
  outcome.empty = text.ShowedMessage();
  return outcome;
}

int ReportOneText(const Run& run, std::FILE* input) {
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
  InputNotices notices(run.errors);
  const Outcome outcome = Report(run, std::move(bytes), 0, {run.output, run.errors}, &notices);
  if (std::fflush(run.output) != 0 || std::ferror(run.output)) return OutputFailed(run.errors);
  return outcome.empty ? 1 : 0;
}

// A line as the reader gave it, and what the reading says of it (a zero byte cut it short).
struct ReadLine {
  std::string text;
  std::size_t number;
  std::string notice;
};

// Why the lines end: 0 at the end of the input, 2 when it cannot be read or a line is too
// long, with the complaint.
struct LinesEnd {
  int status;
  std::string complaint;
};

std::variant<ReadLine, LinesEnd> NextLine(LineReader& reader) {
  ReadLine line;
  switch (reader.Next(line.text)) {
    case LineReader::Status::kEnd:
      return LinesEnd{0, {}};
    case LineReader::Status::kReadError:
      return LinesEnd{2, FormatMessage(Tr("cannot read standard input: %s"), std::strerror(errno))};
    case LineReader::Status::kTooLong:
      return LinesEnd{2, FormatMessage(Tr("line %zu is longer than the limit of 100 MiB"),
                                       reader.LineNumber())};
    case LineReader::Status::kLine:
      break;
  }
  line.number = reader.LineNumber();
  if (const std::size_t zero = CutAtZeroByte(line.text)) {
    line.notice = "quillet-report: " +
                  FormatMessage(Tr("line %zu holds a zero byte at byte %zu: its text ends before "
                                   "it (%zu bytes), and the rest of the line is not part of it"),
                                line.number, zero, zero - 1) +
                  "\n";
  }
  return line;
}

// The status of a run of lines that ended so.
int EndLines(const LinesEnd& end, bool any_empty, std::FILE* errors) {
  if (!end.complaint.empty()) Complain(errors, end.complaint);
  return end.status == 0 && any_empty ? 1 : end.status;
}

// One line's report written straight out, whole, as soon as it is made: a reader sees the
// lines as they come, and a closed output ends the run at once. False when the output failed.
bool StreamLine(const Run& run, ReadLine& line, InputNotices& notices, bool& any_empty) {
  std::fputs(line.notice.c_str(), run.errors);
  const Outcome outcome =
      Report(run, std::move(line.text), line.number, {run.output, run.errors}, &notices);
  any_empty |= outcome.empty;
  return std::fflush(run.output) == 0;
}

// Every line's report, one after the other.
int ReportEachLine(const Run& run, std::FILE* input) {
  LineReader reader(input);
  InputNotices notices(run.errors);
  bool any_empty = false;
  for (;;) {
    std::variant<ReadLine, LinesEnd> next = NextLine(reader);
    if (const auto* end = std::get_if<LinesEnd>(&next))
      return EndLines(*end, any_empty, run.errors);
    if (!StreamLine(run, std::get<ReadLine>(next), notices, any_empty)) {
      return OutputFailed(run.errors);
    }
  }
}

// Lines a thread works on, one after the other: their reports and messages wait in memory for
// the lines before them. Lines go in batches, so that the threads meet once for many of them.
struct Batch {
  std::vector<ReadLine> lines;
  MemoryStream output;
  MemoryStream errors;
  std::vector<long> errors_end;  // where each line's messages end in errors
  std::vector<Outcome> outcomes;
};

// The same, the lines worked on by threads, and written in their order: the same bytes on
// both streams, in the same order on each.
int ReportEachLineOnThreads(const Run& run, std::FILE* input, std::size_t threads) {
  OrderedWorkers<Batch> workers(threads, [&run](Batch& batch) {
    for (ReadLine& line : batch.lines) {
      batch.outcomes.push_back(Report(run, std::move(line.text), line.number,
                                      {batch.output.File(), batch.errors.File()}, nullptr));
      batch.errors_end.push_back(std::ftell(batch.errors.File()));
    }
  });
  LineReader reader(input);
  InputNotices notices(run.errors);
  bool any_empty = false;
  // The oldest batch written as ReportEachLine writes its lines; false when the output failed.
  const auto write_oldest = [&] {
    Batch batch = workers.TakeOldest();
    const std::string_view said = batch.errors.Contents();
    std::size_t begin = 0;
    for (std::size_t k = 0; k < batch.lines.size(); ++k) {
      std::fputs(batch.lines[k].notice.c_str(), run.errors);
      if (batch.outcomes[k].not_utf8) notices.GiveGbkHint(batch.lines[k].number);
      const auto end = static_cast<std::size_t>(batch.errors_end[k]);
      std::fwrite(said.data() + begin, 1, end - begin, run.errors);
      begin = end;
      any_empty |= batch.outcomes[k].empty;
    }
    const std::string_view reports = batch.output.Contents();
    return std::fwrite(reports.data(), 1, reports.size(), run.output) == reports.size();
  };
  const auto write_all = [&] {
    while (workers.InFlight() > 0) {
      if (!write_oldest()) return false;
    }
    return std::fflush(run.output) == 0;
  };
  const std::size_t most_in_flight = threads * batch_tuning::kBatchesInFlightPerThread;
  Batch batch;
  std::size_t batch_bytes = 0;
  const auto send_batch = [&] {
    if (batch.lines.empty()) return true;
    workers.Add(std::move(batch));
    batch = Batch();
    batch_bytes = 0;
    while (workers.InFlight() >= most_in_flight) {
      if (!write_oldest()) return false;
    }
    return true;
  };
  for (;;) {
    // Before the reading waits for input, everything read goes out once made, so that lines a
    // slow writer sends come back as they come.
    if (!reader.HasWholeLine() && !(send_batch() && write_all())) return OutputFailed(run.errors);
    std::variant<ReadLine, LinesEnd> next = NextLine(reader);
    if (const auto* end = std::get_if<LinesEnd>(&next)) {
      if (!(send_batch() && write_all())) return OutputFailed(run.errors);
      return EndLines(*end, any_empty, run.errors);
    }
    ReadLine& line = std::get<ReadLine>(next);
    if (line.text.size() > batch_tuning::kLongestLineInFlight) {
      if (!(send_batch() && write_all() && StreamLine(run, line, notices, any_empty))) {
        return OutputFailed(run.errors);
      }
      continue;
    }
    batch_bytes += line.text.size() + 1;
    batch.lines.push_back(std::move(line));
    if ((batch.lines.size() == batch_tuning::kLinesPerBatch ||
         batch_bytes >= batch_tuning::kBatchBytes) &&
        !send_batch()) {
      return OutputFailed(run.errors);
    }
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
  const Text key = !options.key                               ? Text()
                   : options.encoding == codec::Charset::kGbk ? Text(*options.key)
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
  const Run run{options, guess ? &*guess : nullptr, limits, rows, output, errors};
  if (!options.lines) return ReportOneText(run, input);
  const std::size_t threads =
      options.jobs > 0 ? static_cast<std::size_t>(options.jobs) : CoreCount();
  return threads > 1 && CanStartThreads() ? ReportEachLineOnThreads(run, input, threads)
                                          : ReportEachLine(run, input);
}

}  // namespace quillet
