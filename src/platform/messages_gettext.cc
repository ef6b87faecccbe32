/*
 * Uses the system's gettext. The domain is bound to the locale folder beside the program, or to
 * the installed one, and each lookup names its domain explicitly through dgettext and dngettext,
 * so no default text domain is needed.
 */
#include <libintl.h>

#include <clocale>
#include <string>

#include "platform/messages.h"
#include "platform/program_files.h"

namespace quillet {

void SetUpMessages(const char* domain, const char* installed_folder) {
  // Only LC_MESSAGES follows the environment, so numbers and the rest keep the C locale.
  std::setlocale(LC_MESSAGES, "");
  const std::string folder = BesideProgramOr("locale", EntryKind::kFolder, installed_folder);
  bindtextdomain(domain, folder.c_str());
  // The catalogs are UTF-8, and so is everything the programs write.
  bind_textdomain_codeset(domain, "UTF-8");
}

const char* Translate(const char* domain, const char* message) { return dgettext(domain, message); }

const char* TranslatePlural(const char* domain, const char* one, const char* many,
                            unsigned long count) {
  return dngettext(domain, one, many, count);
}

}  // namespace quillet
