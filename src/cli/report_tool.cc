#include "cli/report_tool.h"

#include <cerrno>
#include <cstdio>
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
#include "cli/options.h"
#include "cli/ordered_workers.h"
#include "cli/row_selection.h"
#include "cli/steps_output.h"
#include "cli/text_output.h"
#include "cli/translate.h"
#include "platform/edge_encoding.h"
#include "platform/messages.h"
#include "report/report_json.h"
#include "report/run_report.h"

namespace quillet {
namespace {

void Complain(Output& errors, const std::string& what) {
  errors.Write("quillet-report: " + what + "\n" + Tr("Try 'quillet-report --help' for more.") +
               "\n");
}

// Says why the output failed, except for a reader that went away (a closed pipe): that ends
// the program quietly, as it ends cat, with a status of its own.
int OutputFailed(const Output& output, Output& errors) {
  if (output.ReaderGone()) return kClosedOutputStatus;
  errors.Write("quillet-report: " +
               FormatMessage(Tr("cannot write the report: %s"), output.Failure().c_str()) + "\n");
  return 1;
}

// What every text of a run shares: the options, the guess's context and limits, the rows, the
// streams. Threads that work on texts at once read it and change nothing in it.
struct Run {
  const Options& options;
  const GuessContext* guess;
  const StepChain* steps;  // with --steps, which decode with guess's context
  GuessLimits limits;
  std::span<const ReportRow> rows;
  Output& output;
  Output& errors;
};

// Where one text's report and messages go.
struct Streams {
  Output& output;
  Output& errors;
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
  // The guess and the steps read the text as given, in Unicode: they lose nothing GBK lacks.
  if (run.steps != nullptr) {
    WriteStepsResult(*run.guess, run.limits, *run.steps, bytes, options, streams.output);
    return {};
  }
  if (run.guess != nullptr) {
    return {
        WriteGuess(*run.guess, run.limits, bytes, options, line, streams.output, streams.errors)};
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
    JsonReportSink json([&streams](std::string_view piece) { streams.output.Write(piece); });
    RowSelection selection(json, options.rows);
    RunReport(std::move(source), selection, run.rows);
    outcome.empty = json.ShowedMessage();
    return outcome;
  }
  TextReportSink text(options.encoding, streams.output, streams.errors, line);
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
    run.errors.Write("quillet-report: " +
                     FormatMessage(Tr("standard input holds a zero byte at byte %zu: the text "
                                      "ends before it (%zu bytes), and the rest is not part of it"),
                                   zero, zero - 1) +
                     "\n");
  }
  InputNotices notices(run.errors);
  const Outcome outcome = Report(run, std::move(bytes), 0, {run.output, run.errors}, &notices);
  if (!run.output.Flush()) return OutputFailed(run.output, run.errors);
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
int EndLines(const LinesEnd& end, bool any_empty, Output& errors) {
  if (!end.complaint.empty()) Complain(errors, end.complaint);
  return end.status == 0 && any_empty ? 1 : end.status;
}

// One line's report written straight out, whole, as soon as it is made: a reader sees the
// lines as they come, and a closed output ends the run at once. False when the output failed.
bool StreamLine(const Run& run, ReadLine& line, InputNotices& notices, bool& any_empty) {
  run.errors.Write(line.notice);
  const Outcome outcome =
      Report(run, std::move(line.text), line.number, {run.output, run.errors}, &notices);
  any_empty |= outcome.empty;
  return run.output.Flush();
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
      return OutputFailed(run.output, run.errors);
    }
  }
}

// Lines a thread works on, one after the other: their reports and messages wait in memory for
// the lines before them. Lines go in batches, so that the threads meet once for many of them.
struct Batch {
  std::vector<ReadLine> lines;
  StringOutput output;
  StringOutput errors;
  std::vector<std::size_t> errors_end;  // where each line's messages end in errors
  std::vector<Outcome> outcomes;
};

// The same, the lines worked on by threads, and written in their order: the same bytes on
// both streams, in the same order on each.
int ReportEachLineOnThreads(const Run& run, std::FILE* input, std::size_t threads) {
  OrderedWorkers<Batch> workers(threads, [&run](Batch& batch) {
    for (ReadLine& line : batch.lines) {
      batch.outcomes.push_back(
          Report(run, std::move(line.text), line.number, {batch.output, batch.errors}, nullptr));
      batch.errors_end.push_back(batch.errors.Bytes().size());
    }
  });
  LineReader reader(input);
  InputNotices notices(run.errors);
  bool any_empty = false;
  // The oldest batch written as ReportEachLine writes its lines; false when the output failed.
  const auto write_oldest = [&] {
    Batch batch = workers.TakeOldest();
    const std::string_view said = batch.errors.Bytes();
    std::size_t begin = 0;
    for (std::size_t k = 0; k < batch.lines.size(); ++k) {
      run.errors.Write(batch.lines[k].notice);
      if (batch.outcomes[k].not_utf8) notices.GiveGbkHint(batch.lines[k].number);
      const std::size_t end = batch.errors_end[k];
      run.errors.Write(said.substr(begin, end - begin));
      begin = end;
      any_empty |= batch.outcomes[k].empty;
    }
    run.output.Write(batch.output.Bytes());
    return !run.output.Failed();
  };
  const auto write_all = [&] {
    while (workers.InFlight() > 0) {
      if (!write_oldest()) return false;
    }
    return run.output.Flush();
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
    if (!reader.HasWholeLine() && !(send_batch() && write_all()))
      return OutputFailed(run.output, run.errors);
    std::variant<ReadLine, LinesEnd> next = NextLine(reader);
    if (const auto* end = std::get_if<LinesEnd>(&next)) {
      if (!(send_batch() && write_all())) return OutputFailed(run.output, run.errors);
      return EndLines(*end, any_empty, run.errors);
    }
    ReadLine& line = std::get<ReadLine>(next);
    if (line.text.size() > batch_tuning::kLongestLineInFlight) {
      if (!(send_batch() && write_all() && StreamLine(run, line, notices, any_empty))) {
        return OutputFailed(run.output, run.errors);
      }
      continue;
    }
    batch_bytes += line.text.size() + 1;
    batch.lines.push_back(std::move(line));
    if ((batch.lines.size() == batch_tuning::kLinesPerBatch ||
         batch_bytes >= batch_tuning::kBatchBytes) &&
        !send_batch()) {
      return OutputFailed(run.output, run.errors);
    }
  }
}

}  // namespace

int RunReportTool(std::span<const std::string_view> arguments, std::FILE* input, Output& output,
                  Output& errors, const GuessContextLoader& load_guess_context) {
  const std::variant<Options, std::string> parsed = ParseOptions(arguments);
  if (const auto* complaint = std::get_if<std::string>(&parsed)) {
    Complain(errors, *complaint);
    return 2;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.help || options.version || options.list) {
    if (options.help) {
      output.Write(Usage());
    } else if (options.version) {
      output.Write("quillet-report " QUILLET_VERSION "\n");
    } else {
      WriteList(options, output);
    }
    return output.Flush() ? 0 : OutputFailed(output, errors);
  }
  // The reports and guesses; messages stay UTF-8.
  if (options.encoding == codec::Charset::kGbk) output.SetText(OutputText::kGbk);
  // The key is given as the text is, and becomes GBK the same way.
  const Text key = !options.key                               ? Text()
                   : options.encoding == codec::Charset::kGbk ? Text(*options.key)
                                                              : GbkFromUtf8(*options.key);
  std::optional<GuessContext> guess;
  if (options.guess || !options.steps.empty()) {
    std::variant<GuessContext, std::string> loaded = load_guess_context();
    if (const auto* why = std::get_if<std::string>(&loaded)) {
      errors.Write("quillet-report: " + *why + "\n");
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
  const std::optional<StepChain> steps =
      options.steps.empty() ? std::nullopt : StepChain::Named(options.steps);
  const Run run{options, guess ? &*guess : nullptr, steps ? &*steps : nullptr, limits, rows, output,
                errors};
  if (!options.lines) return ReportOneText(run, input);
  const std::size_t threads =
      options.jobs > 0 ? static_cast<std::size_t>(options.jobs) : CoreCount();
  return threads > 1 && CanStartThreads() ? ReportEachLineOnThreads(run, input, threads)
                                          : ReportEachLine(run, input);
}

}  // namespace quillet
