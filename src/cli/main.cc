// quillet-report: the report without a window.

#include <cstdio>  // IWYU pragma: keep (stdin)
#include <string>
#include <variant>

#include "cli/report_tool.h"
#include "cli/translate.h"
#include "guess/score/language_data.h"
#include "platform/messages.h"
#include "platform/program_entry.h"
#include "platform/program_files.h"
#include "platform/program_setup.h"
#include "platform/standard_streams.h"

namespace {

std::variant<quillet::GuessContext, std::string> LoadGuessContext() {
  std::variant<quillet::LanguageData, std::string> language =
      quillet::LanguageData::Load(quillet::BesideProgramOr(
          quillet::LanguageData::kFileName, quillet::EntryKind::kFile, QUILLET_DATA_FOLDER));
  if (auto* why = std::get_if<std::string>(&language)) return std::move(*why);
  return quillet::GuessContext(std::move(std::get<quillet::LanguageData>(language)));
}

}  // namespace

int quillet::ProgramMain(std::span<const std::string_view> arguments) {
  SetUpProgram();
  SetUpMessages(kReportDomain, QUILLET_LOCALE_FOLDER);
  SetUpStandardStreams();
  StandardOutput output(StandardOutput::Stream::kOutput, /*buffered=*/true);
  StandardOutput errors(StandardOutput::Stream::kError, /*buffered=*/false);
  return RunReportTool(arguments, stdin, output, errors, LoadGuessContext);
}
