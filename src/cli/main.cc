// quillet-report: the report without a window.

#include <csignal>
#include <cstdio>  // IWYU pragma: keep (stdin, stdout, stderr)
#include <string_view>
#include <vector>

#include "cli/report_tool.h"
#include "cli/translate.h"
#include "guess/bytes/file_types.h"
#include "guess/score/language_data.h"
#include "platform/messages.h"
#include "platform/program_files.h"
#include "platform/program_setup.h"

namespace {

std::variant<quillet::GuessContext, std::string> LoadGuessContext() {
  std::variant<quillet::LanguageData, std::string> language =
      quillet::LanguageData::Load(quillet::BesideProgramOr(
          quillet::LanguageData::kFileName, quillet::EntryKind::kFile, QUILLET_DATA_FOLDER));
  if (auto* why = std::get_if<std::string>(&language)) return std::move(*why);
  return quillet::GuessContext(std::move(std::get<quillet::LanguageData>(language)),
                               quillet::FileTypes::FromLibmagic());
}

}  // namespace

int main(int argc, char** argv) {
  quillet::SetUpProgram();
  quillet::SetUpMessages(quillet::kReportDomain, QUILLET_LOCALE_FOLDER);
  // A reader that closes the pipe early (| head) shows up as a failed write, which ends the
  // run quietly, instead of a signal.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return quillet::RunReportTool(arguments, stdin, stdout, stderr, LoadGuessContext);
}
