#pragma once

#include "guess/language_data.h"
#include "text/values.h"

namespace quillet {

// Whether a text reads as natural Chinese or English, judged on its start: enough to tell text
// from an encoding, and cheap for results of megabytes. The window and the page mark a report's
// rows by it.
bool ReadsNaturally(const LanguageData& language, const Text& text);

}  // namespace quillet
