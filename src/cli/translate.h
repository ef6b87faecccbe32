#pragma once

// quillet-report's messages in the person's language (its catalog's domain).

#include "platform/messages.h"

namespace quillet {

inline constexpr char kReportDomain[] = "quillet-report";

__attribute__((format_arg(1))) inline const char* Tr(const char* message) {
  return Translate(kReportDomain, message);
}
// Marks a message for the catalog where it is written down; Tr translates it where it is used.
consteval const char* TrLater(const char* message) { return message; }
// The form for count: "1 character" / "2 characters", as the language counts.
__attribute__((format_arg(1))) inline const char* TrN(const char* one, const char* many,
                                                      unsigned long count) {
  return TranslatePlural(kReportDomain, one, many, count);
}

}  // namespace quillet
