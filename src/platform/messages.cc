#include "platform/messages.h"

#include <libintl.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/program_path.h"

namespace quillet {
namespace {

// The folder of the running program, with its final slash; empty when it cannot be told.
std::string ProgramFolder() {
  const std::string program = ProgramPath();
  return program.empty() ? program : program.substr(0, program.rfind('/') + 1);
}

}  // namespace

void SetUpMessages(const char* domain, const char* installed_folder) {
  std::setlocale(LC_MESSAGES, "");
  // A folder: installed in /usr/bin, the program has the program locale(1) beside it.
  const std::string folder = ProgramFolder();
  const std::string beside = folder + "locale";
  struct stat status {};
  const bool in_build_tree =
      !folder.empty() && stat(beside.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
  bindtextdomain(domain, in_build_tree ? beside.c_str() : installed_folder);
  // The catalogs are UTF-8, and so is everything the programs write.
  bind_textdomain_codeset(domain, "UTF-8");
}

std::string FormatMessage(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::va_list again;
  va_copy(again, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  std::string message(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(message.data(), message.size() + 1, format, again);
  va_end(again);
  return message;
}

}  // namespace quillet
