// quillet.exe: the desktop window on Windows.

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// Below windows.h, which it needs.
#include <commctrl.h>
// windows.h names FormatMessageW FormatMessage; this file calls the project's own.
#undef FormatMessage

#include <string>
#include <variant>

#include "guess/score/language_data.h"
#include "platform/messages.h"
#include "platform/program_files.h"
#include "platform/program_setup.h"
#include "win32/main_window.h"
#include "win32/message_loop.h"
#include "win32/wide_strings.h"

namespace {

// The window's own words are Chinese by design; the message when it cannot start follows the
// person's language (catalog domain "quillet").
constexpr char kDomain[] = "quillet";

__attribute__((format_arg(1))) const char* Tr(const char* message) {
  return quillet::Translate(kDomain, message);
}

// The exit status when the guess's language data cannot be used, as quillet-report's.
constexpr int kMissingDataStatus = 3;

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*command_line*/,
                    int show) {
  quillet::SetUpProgram();
  quillet::SetUpMessages(kDomain, "");
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  std::variant<quillet::LanguageData, std::string> language = quillet::LanguageData::Load(
      quillet::BesideProgramOr(quillet::LanguageData::kFileName, quillet::EntryKind::kFile, ""));
  if (const auto* why = std::get_if<std::string>(&language)) {
    const std::string message =
        quillet::FormatMessage(Tr("quillet cannot start: %s"), why->c_str());
    MessageBoxW(nullptr, quillet::win32::Wide(message).c_str(), L"Quillet", MB_OK | MB_ICONERROR);
    return kMissingDataStatus;
  }
  quillet::win32::MessageLoop loop;
  quillet::win32::MainWindow window(
      quillet::GuessContext(std::move(std::get<quillet::LanguageData>(language))), loop);
  window.Show(show);
  return loop.Run();
}
