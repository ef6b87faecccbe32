#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

namespace quillet {
namespace {

constexpr char kUsage[] =
    "Usage: quillet-report [OPTIONS] [--] [TEXT]\n"
    "\n"
    "Prints the report of the test text TEXT: a header line, then the result of each of the\n"
    "27 transforms followed by its label line. Without TEXT the test text is read from\n"
    "standard input, and one trailing line break (LF or CR LF) is dropped. A text ends before\n"
    "its first zero byte.\n"
    "\n"
    "  --encoding=utf-8  the input is UTF-8 and is turned into GBK the way the window turns\n"
    "                    what is typed (characters GBK lacks become \"?\"); the report is\n"
    "                    written as UTF-8, bytes that are not GBK as U+FFFD (the default)\n"
    "  --encoding=gbk    the input bytes are the test text as they stand, and the report's\n"
    "                    bytes are written as they stand\n"
    "  --json            the report as one JSON object: the header, the text, and each row's\n"
    "                    number, label, result and exact bytes (lower-case hexadecimal)\n"
    "  --lines           each line of standard input (ended by LF or CR LF) is a test text of\n"
    "                    its own: one report per line, in order; with --json, one JSON object\n"
    "                    per line (JSON Lines)\n"
    "  --guess           instead of the report, what the text most likely was before it was\n"
    "                    encoded: up to four layers peeled (Base64, URL, HTML references,\n"
    "                    mojibake ...), the candidates best first, each with its score (0 to 1),\n"
    "                    the steps that led to it, and its text\n"
    "  --top=N           how many candidates --guess shows (5)\n"
    "  --version         prints the version\n"
    "  -h, --help        shows this help\n"
    "  --                ends the options, so that TEXT may begin with \"-\"\n"
    "\n"
    "Lines of the text report end in CR LF. An empty test text prints the header line alone and\n"
    "a message on standard error (with --json: \"rows\": [] and the message), and exits with\n"
    "status 1; with --lines the status is 1 when any line was empty. A bad command line exits\n"
    "with 2, and ICU data that lacks what the conversions need with 3.\n";

std::optional<Encoding> EncodingNamed(std::string_view name) {
  if (name == "utf-8" || name == "UTF-8" || name == "utf8") return Encoding::kUtf8;
  if (name == "gbk" || name == "GBK") return Encoding::kGbk;
  return std::nullopt;
}

// With extras allowed, CLI11 leaves what it could not place in remaining(): unknown options,
// texts after the first, and the "--" separator itself. Empty when nothing but the separator.
std::string ComplainAboutExtras(const std::vector<std::string>& extras) {
  const auto separator = std::find(extras.begin(), extras.end(), "--");
  for (auto extra = extras.begin(); extra != separator; ++extra) {
    if (extra->size() > 1 && extra->front() == '-') return "unknown option '" + *extra + "'";
  }
  if (extras.empty() || (extras.size() == 1 && separator != extras.end())) return {};
  return "more than one TEXT given (quote a text that holds spaces)";
}

constexpr int kMostCandidates = 1000;

// Plainer words for two of CLI11's messages: a flag given a value ("json was given a
// disallowed flag override") and an option without one ("--top: 1 required N missing").
std::string Reworded(std::string message) {
  constexpr std::string_view kFlagOverride = " was given a disallowed flag override";
  if (message.ends_with(kFlagOverride)) {
    message.resize(message.size() - kFlagOverride.size());
    return "--" + message + " takes no value";
  }
  const std::size_t required = message.find(": 1 required ");
  if (message.starts_with("--") && required != std::string::npos && message.ends_with(" missing")) {
    return message.substr(0, required) + " needs a value";
  }
  return message;
}

}  // namespace

std::string_view Usage() { return kUsage; }

std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> arguments) {
  Options options;
  std::string encoding_name;
  std::string text;

  CLI::App app("", "quillet-report");
  app.set_help_flag();  // our own help text, and -h counts as an option like the rest
  app.allow_extras();
  app.add_flag("-h,--help", options.help)->disable_flag_override();
  app.add_option("--encoding", encoding_name)
      ->type_name("ENCODING")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
      ->check(CLI::Validator(
          [](const std::string& name) {
            return EncodingNamed(name) ? std::string()
                                       : "unknown encoding '" + name + "' (use utf-8 or gbk)";
          },
          ""));
  app.add_flag("--json", options.json)->disable_flag_override();
  CLI::Option* lines = app.add_flag("--lines", options.lines)->disable_flag_override();
  CLI::Option* guess = app.add_flag("--guess", options.guess)->disable_flag_override();
  app.add_option("--top", options.top)
      ->type_name("N")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
      ->check(CLI::Validator(
          [](const std::string& value) {
            int n = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
            const bool whole = error == std::errc() && end == value.data() + value.size();
            return whole && n >= 1 && n <= kMostCandidates
                       ? std::string()
                       : "'" + value + "' is not a whole number from 1 to " +
                             std::to_string(kMostCandidates);
          },
          ""))
      ->needs(guess);
  app.add_flag("--version", options.version)->disable_flag_override();
  CLI::Option* positional = app.add_option("text", text);

  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    return Reworded(error.what());
  }
  if (std::string complaint = ComplainAboutExtras(app.remaining()); !complaint.empty()) {
    return complaint;
  }
  if (!encoding_name.empty()) options.encoding = *EncodingNamed(encoding_name);
  if (positional->count() > 0) options.text = std::move(text);
  if (*lines && options.text) {
    return "--lines reads its texts from standard input; it takes no TEXT";
  }
  return options;
}

}  // namespace quillet
