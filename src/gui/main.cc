// quillet: the desktop window.

#include <libintl.h>

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstring>
#include <string>
#include <variant>

#include "guess/bytes/file_types.h"
#include "guess/guess.h"
#include "guess/score/language_data.h"
#include "gui/main_window.h"
#include "platform/messages.h"
#include "platform/program_files.h"
#include "platform/program_setup.h"

namespace {

// The window's own words are Chinese by design; what the program says in a terminal, and the
// message when it cannot start, follow the person's language (gettext domain "quillet").
constexpr char kDomain[] = "quillet";

__attribute__((format_arg(1))) const char* Tr(const char* message) {
  return dgettext(kDomain, message);
}

// The exit status when the guess's language data cannot be used, as quillet-report's.
constexpr int kMissingDataStatus = 3;

}  // namespace

int main(int argc, char** argv) {
  quillet::SetUpProgram();
  quillet::SetUpMessages(kDomain, QUILLET_LOCALE_FOLDER);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("quillet %s\n", QUILLET_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(Tr("Usage: quillet [--version] [--help] [Qt's own options]\n"
                    "\n"
                    "Opens the window: type or paste a text, press 运行 (or Enter), and see it\n"
                    "under 27 transforms; the line under the report says what the text most\n"
                    "likely was. Ctrl+G lists the guesses of what the text was before it was\n"
                    "encoded. quillet-report prints the same report in a terminal.\n"),
                 stdout);
      return 0;
    }
  }
  QApplication application(argc, argv);  // takes Qt's own options out of argv
  if (argc > 1) {
    std::fprintf(stderr, "quillet: %s\n%s\n",
                 quillet::FormatMessage(Tr("unknown option '%s'"), argv[1]).c_str(),
                 Tr("Try 'quillet --help' for more."));
    return 2;
  }
  std::variant<quillet::LanguageData, std::string> language =
      quillet::LanguageData::Load(quillet::BesideProgramOr(
          quillet::LanguageData::kFileName, quillet::EntryKind::kFile, QUILLET_DATA_FOLDER));
  if (const auto* why = std::get_if<std::string>(&language)) {
    const std::string message =
        quillet::FormatMessage(Tr("quillet cannot start: %s"), why->c_str());
    std::fprintf(stderr, "%s\n", message.c_str());
    QMessageBox::critical(nullptr, QStringLiteral("Quillet"), QString::fromStdString(message));
    return kMissingDataStatus;
  }
  QApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION));
  quillet::MainWindow window(quillet::GuessContext(
      std::move(std::get<quillet::LanguageData>(language)), quillet::FileTypes::FromLibmagic()));
  window.move(50, 50);
  window.show();
  return QApplication::exec();
}
