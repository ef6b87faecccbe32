#pragma once

// quillet-report's messages in the person's language (its gettext domain).

#include <libintl.h>

namespace quillet {

inline constexpr char kReportDomain[] = "quillet-report";

// As gettext's own, these say that what they return is a printf format of the same kind as
// their message, so that the compiler checks the English message against its arguments.
__attribute__((format_arg(1))) inline const char* Tr(const char* message) {
  return dgettext(kReportDomain, message);
}
// Marks a message for the catalog where it is written down; Tr translates it where it is used.
consteval const char* TrLater(const char* message) { return message; }
// The form for count: "1 character" / "2 characters", as the language counts.
__attribute__((format_arg(1))) inline const char* TrN(const char* one, const char* many,
                                                      unsigned long count) {
  return dngettext(kReportDomain, one, many, count);
}

}  // namespace quillet
