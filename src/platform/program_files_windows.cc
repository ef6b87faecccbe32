#include <string>
#include <string_view>

#include "platform/program_files.h"
#include "platform/program_path.h"

namespace quillet {

std::string ProgramFolder() {
  const std::string program = ProgramPath();
  const std::size_t last = program.rfind('\\');
  return last == std::string::npos ? std::string() : program.substr(0, last + 1);
}

// A Windows program is installed in a folder of its own, with its files beside it: there is no
// other place to look, and the file a message names is that one.
std::string BesideProgramOr(std::string_view name, EntryKind /*kind*/,
                            std::string_view /*installed_folder*/) {
  std::string beside = ProgramFolder();
  for (const char c : name) beside += c == '/' ? '\\' : c;
  return beside;
}

}  // namespace quillet
