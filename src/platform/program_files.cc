/*
 * Locates the files that ship with the program. ProgramFolder keeps ProgramPath up to and
 * including its last slash, and BesideProgramOr looks in that folder first before falling back to
 * the installed folder.
 */
#include "platform/program_files.h"

#include <filesystem>
#include <system_error>

#include "platform/program_path.h"

namespace quillet {

std::string ProgramFolder() {
  const std::string program = ProgramPath();
  // For /opt/q/quillet this gives /opt/q/. A path with no slash gives npos + 1 = 0, so the folder
  // is empty.
  return program.empty() ? program : program.substr(0, program.rfind('/') + 1);
}

std::string BesideProgramOr(std::string_view name, EntryKind kind,
                            std::string_view installed_folder) {
  if (const std::string folder = ProgramFolder(); !folder.empty()) {
    std::string beside = folder;
    beside += name;
    // A path in UTF-8, whatever the system's own encoding of paths.
    const std::filesystem::path path(std::u8string(beside.begin(), beside.end()));
    std::error_code error;
    const bool found = kind == EntryKind::kFolder ? std::filesystem::is_directory(path, error)
                                                  : std::filesystem::is_regular_file(path, error);
    if (found) return beside;
  }
  std::string installed(installed_folder);
  installed += '/';
  installed += name;
  return installed;
}

}  // namespace quillet
