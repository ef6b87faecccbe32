// quillet: the desktop window.

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstring>
#include <string>
#include <variant>

#include "guess/forms/file_types.h"
#include "guess/guess.h"
#include "guess/score/language_data.h"
#include "gui/main_window.h"
#include "platform/program_setup.h"

namespace {

constexpr char kUsage[] =
    "Usage: quillet [--version] [--help] [Qt's own options]\n"
    "\n"
    "Opens the window: type or paste a text, press 运行, and see it under 27 transforms.\n"
    "Ctrl+G guesses what the text was before it was encoded. quillet-report prints the same\n"
    "report in a terminal.\n";

// The exit status when the guess's language data cannot be used, as quillet-report's.
constexpr int kMissingDataStatus = 3;

}  // namespace

int main(int argc, char** argv) {
  quillet::SetUpProgram();
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("quillet %s\n", QUILLET_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  QApplication application(argc, argv);  // takes Qt's own options out of argv
  if (argc > 1) {
    std::fprintf(stderr, "quillet: unknown option '%s'\nTry 'quillet --help' for more.\n", argv[1]);
    return 2;
  }
  std::variant<quillet::LanguageData, std::string> language =
      quillet::LanguageData::Load(quillet::LanguageDataPath(QUILLET_DATA_FOLDER));
  if (const auto* why = std::get_if<std::string>(&language)) {
    const std::string message = "quillet: " + *why;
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
