#pragma once

// The programs' messages in the person's language, from the catalogs of po/: gettext's, chosen
// by LANGUAGE, LC_ALL, LC_MESSAGES and LANG, where the system has gettext; on Windows the same
// catalogs, chosen by the user's language of the Windows interface.

#include <string>

// printf's check of a format against its arguments. mingw's printf is the GNU one (libstdc++
// asks for it), which knows %zu; its attribute says so by name, which clang does not know.
#if defined(__MINGW32__)
#define QUILLET_PRINTF_FORMAT(index, first) __attribute__((format(gnu_printf, index, first)))
#else
#define QUILLET_PRINTF_FORMAT(index, first) __attribute__((format(printf, index, first)))
#endif

namespace quillet {

// Finds the messages' language and binds domain to its catalogs: those beside the program (a
// build tree's locale/ folder, or the program's own folder on Windows) when there are any, else
// those installed in installed_folder. Only the messages follow the language: numbers and the
// rest keep the C locale's forms, which scripts read. Once, at the start, before any message.
void SetUpMessages(const char* domain, const char* installed_folder);

// The message in the person's language from domain's catalog; the message itself when there is
// no translation. As gettext's own, these say that what they return is a printf format of the
// same kind as their message, so that the compiler checks the English message against its
// arguments.
__attribute__((format_arg(2))) const char* Translate(const char* domain, const char* message);
// The form of one / many for count, as the language counts.
__attribute__((format_arg(2))) __attribute__((format_arg(3))) const char* TranslatePlural(
    const char* domain, const char* one, const char* many, unsigned long count);

// printf's format filled in, for messages whose words a translation may reorder around values.
std::string FormatMessage(const char* format, ...) QUILLET_PRINTF_FORMAT(1, 2);

}  // namespace quillet
