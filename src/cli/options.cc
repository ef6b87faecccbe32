/*
 * Turns the command line of quillet-report into Options with CLI11, or into one line saying what
 * is wrong. ParseOptions declares each flag and option, with validators that check encodings, row
 * lists and whole numbers as CLI11 reads them, and with dependencies such as --top needing
 * --guess. Before parsing, it reverses the arguments and handles the bare "--NAME=" forms itself.
 * After parsing, it checks what CLI11 left over, copies the values into Options, reads GBK step
 * names into UTF-8 when asked, and refuses a TEXT with --lines or --list. CLI11's errors go
 * through Reworded into translated messages.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "cli/row_list.h"
#include "cli/translate.h"
#include "guess/search/apply_steps.h"
#include "platform/edge_encoding.h"
#include "platform/messages.h"

namespace quillet {
namespace {

// Usage passes this through Tr when called, so the help comes out in the language set up by then.
constexpr const char* kUsage = TrLater(
    "Usage: quillet-report [OPTIONS] [--] [TEXT]\n"
    "\n"
    "Prints the report of the test text TEXT: a header line, then the result of each of the\n"
    "27 transforms followed by its label line. Without TEXT the test text is read from\n"
    "standard input, and one trailing line break (LF or CR LF) is dropped. A text ends before\n"
    "its first zero byte.\n"
    "\n"
    "  --encoding=utf-8  the input is UTF-8 and is turned into GBK the way the window turns\n"
    "                    what is typed (characters GBK lacks become \"?\", and a message on\n"
    "                    standard error names them); the report is written as UTF-8, bytes\n"
    "                    that are not GBK as U+FFFD (the default)\n"
    "  --encoding=gbk    the input bytes are the test text as they stand, and the report's\n"
    "                    bytes are written as they stand\n"
    "  --rows=LIST       only these rows of the report, e.g. 4,8,13-14 (the header stays)\n"
    "  --key=KEY         RC4's key for rows 1 and 2 and for the guess's RC4 step, in the\n"
    "                    input's encoding (without it, the empty key)\n"
    "  --json            the report as one JSON object: the header, the text, and each row's\n"
    "                    number, label, result and exact bytes (lower-case hexadecimal)\n"
    "  --lines           each line of standard input (ended by LF or CR LF) is a test text of\n"
    "                    its own: one report per line, in order, an empty line included; with\n"
    "                    --json, one JSON object per line (JSON Lines)\n"
    "  --jobs=N          how many lines --lines works on at once, on as many threads; the\n"
    "                    output is the same, in the lines' order (one for each core)\n"
    "  --guess           instead of the report, what the text most likely was before it was\n"
    "                    encoded: up to four layers peeled (Base64, URL, HTML references,\n"
    "                    mojibake ...), the candidates best first, each with its score (0 to 1),\n"
    "                    the steps that led to it, and its text\n"
    "  --top=N           how many candidates --guess shows (5)\n"
    "  --steps=LIST      instead of the report, the text decoded by a chain of the guess's\n"
    "                    steps, named as --guess and --list name them and separated by commas\n"
    "                    (BASE64解码,URL解码UTF8): the chain a guess found, taken to other\n"
    "                    texts, with --lines to each line; with --json, one JSON object of\n"
    "                    the result's text and bytes\n"
    "  --list            lists the report's rows (number and label) and the guess's steps\n"
    "  --version         prints the version\n"
    "  -h, --help        shows this help\n"
    "  --                ends the options, so that TEXT may begin with \"-\"\n"
    "\n"
    "Lines of the text report end in CR LF. An empty test text prints the header line alone and\n"
    "a message on standard error (with --json: \"rows\": [] and the message), and exits with\n"
    "status 1; with --lines the status is 1 when any line was empty. A bad command line or input\n"
    "that cannot be read exits with 2, and a guess whose language data cannot be used with 3.\n"
    "When the reader of the output goes away (as head does), the program stops quietly with\n"
    "status 141, as a program that a closed pipe ends.\n");

// UTF-8 or GBK (by any of their names: "GB2312", "cp936"), the encodings the programs take.
std::optional<codec::Charset> EncodingNamed(std::string_view name) {
  const std::optional<codec::Charset> charset = codec::CharsetNamed(name);
  // CharsetNamed may know other charsets or none. Anything but UTF-8 and GBK, nullopt included,
  // compares unequal to both and is refused.
  if (charset != codec::Charset::kUtf8 && charset != codec::Charset::kGbk) return std::nullopt;
  return charset;
}

// With extras allowed, CLI11 leaves what it could not place in remaining(): unknown options,
// texts after the first, and the "--" separator itself. Empty when nothing but the separator.
std::string ComplainAboutExtras(const std::vector<std::string>& extras) {
  const auto separator = std::find(extras.begin(), extras.end(), "--");
  // Only entries before the separator can be options; after "--" a leading "-" belongs to a text.
  for (auto extra = extras.begin(); extra != separator; ++extra) {
    // A lone "-" is not taken for an option, so it counts as a text.
    if (extra->size() > 1 && extra->front() == '-') {
      return FormatMessage(Tr("unknown option '%s'"), extra->c_str());
    }
  }
  // Nothing left, or only the "--" itself, is fine. Anything else is a second text, e.g.
  // "quillet-report a b" leaves "b".
  if (extras.empty() || (extras.size() == 1 && separator != extras.end())) return {};
  return Tr("more than one TEXT given (quote a text that holds spaces)");
}

// The names of --steps, which hold no commas.
std::vector<std::string> StepNames(std::string_view list) {
  // Splits on every comma and keeps empty names: "A,,B" gives A, an empty name and B, and an empty
  // list gives one empty name.
  std::vector<std::string> names;
  std::size_t start = 0;
  for (std::size_t comma; (comma = list.find(',', start)) != std::string_view::npos;
       start = comma + 1) {
    names.emplace_back(list.substr(start, comma - start));
  }
  names.emplace_back(list.substr(start));
  return names;
}

// The highest --top accepted.
constexpr int kMostCandidates = 1000;
// Far more threads than any machine has cores would only cost memory.
constexpr int kMostJobs = 1024;

// A check that the value is a whole number from 1 to most.
CLI::Validator WholeNumberUpTo(int most) {
  return CLI::Validator(
      [most](const std::string& value) {
        int n = 0;
        // from_chars must consume the whole value. "12x" stops early, "+3" and " 3" do not parse,
        // and out-of-range values return an error code, so each is refused.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
        const bool whole = error == std::errc() && end == value.data() + value.size();
        // With most 1000, "1000" passes while "0" and "1001" do not.
        return whole && n >= 1 && n <= most
                   ? std::string()
                   : FormatMessage(Tr("'%s' is not a whole number from 1 to %d"), value.c_str(),
                                   most);
      },
      "");
}

// Two names in CLI11's message "A requires B" or "A excludes B".
std::pair<std::string, std::string> NamesAround(const std::string& message,
                                                std::string_view middle) {
  const std::size_t at = message.find(middle);
  // Without the middle, the whole message is the first name and the second is empty.
  if (at == std::string::npos) return {message, ""};
  return {message.substr(0, at), message.substr(at + middle.size())};
}

// CLI11's messages in our words and the person's language: a flag given a value ("json was
// given a disallowed flag override"), an option without one ("--top: 1 required N missing"),
// an option without the one it needs, and two that do not go together.
std::string Reworded(const CLI::ParseError& error) {
  std::string message = error.what();
  constexpr std::string_view kFlagOverride = " was given a disallowed flag override";
  // CLI11 names the flag without dashes here, so "json was given a disallowed flag override"
  // becomes "--json takes no value".
  if (message.ends_with(kFlagOverride)) {
    message.resize(message.size() - kFlagOverride.size());
    return FormatMessage(Tr("--%s takes no value"), message.c_str());
  }
  const std::size_t required = message.find(": 1 required ");
  // Keeps what comes before ": 1 required ", e.g. "--top: 1 required N missing" gives "--top needs
  // a value".
  if (message.starts_with("--") && required != std::string::npos && message.ends_with(" missing")) {
    return FormatMessage(Tr("%s needs a value"), message.substr(0, required).c_str());
  }
  // The error's type picks the wording; the option names come from CLI11's own message.
  if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr) {
    const auto [option, needed] = NamesAround(message, " requires ");
    return FormatMessage(Tr("%s requires %s"), option.c_str(), needed.c_str());
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {
    const auto [option, other] = NamesAround(message, " excludes ");
    return FormatMessage(Tr("%s does not go with %s"), option.c_str(), other.c_str());
  }
  // Any other message passes on as CLI11 wrote it, untranslated.
  return message;
}

}  // namespace

std::string_view Usage() { return Tr(kUsage); }

std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> arguments) {
  Options options;
  std::string encoding_name;
  std::string text;
  std::string rows;
  std::string key;
  std::string steps;

  CLI::App app("", "quillet-report");
  // Without CLI11's own help flag, -h is an ordinary flag that sets options.help.
  app.set_help_flag();  // our own help text, and -h counts as an option like the rest
  // Unknown options and extra texts reach ComplainAboutExtras instead of failing inside CLI11.
  app.allow_extras();
  // disable_flag_override makes "--help=x" an error, which Reworded words as "takes no value"; the
  // same holds for the other flags.
  app.add_flag("-h,--help", options.help)->disable_flag_override();
  // TakeLast: a repeated --encoding keeps the last value given, as the options below do.
  app.add_option("--encoding", encoding_name)
      ->type_name("ENCODING")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
      ->check(CLI::Validator(
          [](const std::string& name) {
            // A validator returns an empty string for a good value and the message otherwise.
            return EncodingNamed(name)
                       ? std::string()
                       : FormatMessage(Tr("unknown encoding '%s' (use utf-8 or gbk)"),
                                       name.c_str());
          },
          ""));
  app.add_flag("--json", options.json)->disable_flag_override();
  CLI::Option* lines = app.add_flag("--lines", options.lines)->disable_flag_override();
  CLI::Option* guess = app.add_flag("--guess", options.guess)->disable_flag_override();
  // --top without --guess makes CLI11 raise a RequiresError.
  app.add_option("--top", options.top)
      ->type_name("N")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
      ->check(WholeNumberUpTo(kMostCandidates))
      ->needs(guess);
  // --jobs only goes with --lines; when it is not given, options.jobs keeps its 0.
  app.add_option("--jobs", options.jobs)
      ->type_name("N")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
      ->check(WholeNumberUpTo(kMostJobs))
      ->needs(lines);
  CLI::Option* row_list = app.add_option("--rows", rows)
                              ->type_name("LIST")
                              ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
                              ->check(CLI::Validator(
                                  [](const std::string& list) {
                                    // The list is parsed here only to check it, and again after
                                    // app.parse to keep the rows.
                                    const auto parsed = ParseRowList(list);
                                    const auto* why = std::get_if<std::string>(&parsed);
                                    return why == nullptr ? std::string() : *why;
                                  },
                                  ""))
                              ->excludes(guess);
  // Kept as an Option so that a given --key can be told from an absent one.
  CLI::Option* key_option = app.add_option("--key", key)
                                ->type_name("KEY")
                                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // --steps goes with neither --guess nor --rows.
  CLI::Option* steps_option = app.add_option("--steps", steps)
                                  ->type_name("LIST")
                                  ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
                                  ->excludes(guess)
                                  ->excludes(row_list);
  CLI::Option* list = app.add_flag("--list", options.list)->disable_flag_override();
  app.add_flag("--version", options.version)->disable_flag_override();
  // The one positional; a second text ends up in remaining().
  CLI::Option* positional = app.add_option("text", text);

  // CLI11 takes the arguments last first. "--key=" is the empty key, which CLI11 would take
  // for a --key whose value is the next argument; any other "--NAME=" has no value, and must
  // not take the next argument for one either.
  std::vector<std::string> reversed;
  bool empty_key = false;
  // The first "--"; the arguments from it on are texts, not options.
  const auto separator = std::find(arguments.begin(), arguments.end(), "--");
  for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) {
    // A reverse iterator's base() points one past its element, so the test holds just for elements
    // before the separator. With [a, --, b], a has base 1, equal to the separator, while "--" and
    // b have 2 and 3. With no separator, every argument passes.
    const bool option = argument.base() <= separator;
    // Taken out of the arguments and remembered; it applies after parsing unless another --key
    // gave a value.
    if (*argument == "--key=" && option) {
      empty_key = true;
      continue;
    }
    if (option && (*argument == "--encoding=" || *argument == "--top=" || *argument == "--jobs=" ||
                   *argument == "--rows=" || *argument == "--steps=")) {
      const std::string name(argument->substr(0, argument->size() - 1));
      // e.g. "--top=" gives "--top needs a value" instead of taking the next argument.
      return FormatMessage(Tr("%s needs a value"), name.c_str());
    }
    reversed.emplace_back(*argument);
  }
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    return Reworded(error);
  }
  // An unknown option or a second text ends the run here, before any value is used.
  if (std::string complaint = ComplainAboutExtras(app.remaining()); !complaint.empty()) {
    return complaint;
  }
  // The validator accepted the name, so EncodingNamed has a value here.
  if (!encoding_name.empty()) options.encoding = *EncodingNamed(encoding_name);
  if (positional->count() > 0) options.text = std::move(text);
  // The validator passed the list, so ParseRowList holds rows, not a message.
  if (*row_list) options.rows = std::get<std::vector<int>>(ParseRowList(rows));
  if (*key_option) options.key = std::move(key);
  if (*steps_option) {
    // Named as the text is: in GBK with --encoding=gbk.
    options.steps = StepNames(steps);
    // Only this step depends on --encoding, so any TakeLast of --encoding has already settled it.
    if (options.encoding == codec::Charset::kGbk) {
      for (std::string& name : options.steps) name = Utf8FromGbk(Text(name));
    }
    // Named leaves in unknown a name it does not know.
    if (std::string unknown; !StepChain::Named(options.steps, &unknown)) {
      return FormatMessage(Tr("unknown step '%s' (--list lists them)"), unknown.c_str());
    }
  }
  // The empty key applies only when no --key with a value came, whatever the order of the two.
  if (empty_key && !*key_option) options.key = "";
  // --lines reads its texts from standard input, so a TEXT as well is refused, as with --list
  // below.
  if (*lines && options.text) {
    return std::string(Tr("--lines reads its texts from standard input; it takes no TEXT"));
  }
  if (*list && options.text) return std::string(Tr("--list takes no TEXT"));
  return options;
}

}  // namespace quillet
