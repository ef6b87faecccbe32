// quillet-report: the report without a window.

#include <csignal>
#include <cstdio>  // IWYU pragma: keep (stdin, stdout, stderr)
#include <string_view>
#include <vector>

#include "cli/report_tool.h"
#include "platform/program_setup.h"

int main(int argc, char** argv) {
  quillet::SetUpProgram();
  if (const quillet::DataCheck check = quillet::CheckIcuData("quillet-report"); check.status != 0) {
    std::fprintf(stderr, "%s\n", check.message.c_str());
    return check.status;
  }
  // A reader that closes the pipe early (| head) shows up as a failed write, which ends the
  // run quietly, instead of a signal.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return quillet::RunReportTool(arguments, stdin, stdout, stderr);
}
