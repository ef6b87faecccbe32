#pragma once

// The programs' messages in the person's language, through gettext: the catalog a program's
// domain names, chosen by LANGUAGE, LC_ALL, LC_MESSAGES and LANG.

#include <string>

namespace quillet {

// Takes the messages' locale from the environment and binds domain to its catalogs: those
// beside the program (a build tree's locale/ folder) when there are any, else those installed in
// installed_folder. Only the messages follow the locale: numbers and the rest keep the C
// locale's forms, which scripts read.
void SetUpMessages(const char* domain, const char* installed_folder);

// printf's format filled in, for messages whose words a translation may reorder around values.
std::string FormatMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace quillet
