// quillet: the desktop window.

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstring>

#include "gui/main_window.h"
#include "platform/program_setup.h"

namespace {

constexpr char kUsage[] =
    "Usage: quillet [--version] [--help] [Qt's own options]\n"
    "\n"
    "Opens the window: type or paste a text, press 运行, and see it under 27 transforms.\n"
    "Ctrl+G guesses what the text was before it was encoded. quillet-report prints the same\n"
    "report in a terminal.\n";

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
  if (const quillet::DataCheck check = quillet::CheckIcuData("quillet"); check.status != 0) {
    std::fprintf(stderr, "%s\n", check.message.c_str());
    QMessageBox::critical(nullptr, QStringLiteral("Quillet"),
                          QString::fromStdString(check.message));
    return check.status;
  }
  QApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION));
  quillet::MainWindow window;
  window.move(50, 50);
  window.show();
  return QApplication::exec();
}
