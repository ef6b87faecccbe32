#pragma once

#include <string_view>

#include "guess/score/language_data.h"
#include "text/values.h"

namespace quillet {

// Whether a text reads as natural Chinese or English, judged on its start: enough to tell text
// from an encoding, and cheap for results of megabytes. The window and the page mark a report's
// rows by it, and leave a test text that reads so unmarked.
bool ReadsNaturally(const LanguageData& language, std::string_view utf8);
// The same of GBK bytes, a report row's result.
bool ReadsNaturally(const LanguageData& language, const Text& gbk);

}  // namespace quillet
