/*
 * Sets up the system's gettext for a domain and fills in printf formats into a std::string.
 */
#include "platform/messages.h"

#include <libintl.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/program_files.h"

namespace quillet {

void SetUpMessages(const char* domain, const char* installed_folder) {
  // Only LC_MESSAGES is taken from the environment, so numbers keep the C locale's forms.
  std::setlocale(LC_MESSAGES, "");
  const std::string folder = BesideProgramOr("locale", EntryKind::kFolder, installed_folder);
  bindtextdomain(domain, folder.c_str());
  // The catalogs are UTF-8, and so is everything the programs write.
  bind_textdomain_codeset(domain, "UTF-8");
}

std::string FormatMessage(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::va_list again;
  va_copy(again, arguments);
  // The first call only measures. It consumes arguments, so the second call needs its own copy.
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  std::string message(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  // size() + 1 leaves room for the terminating zero, which the string's buffer holds past its
  // size. A negative length, meaning a formatting error, gives an empty string.
  if (length > 0) std::vsnprintf(message.data(), message.size() + 1, format, again);
  va_end(again);
  return message;
}

}  // namespace quillet
