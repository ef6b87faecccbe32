#pragma once

// The languages a program without gettext speaks in, best first, named as gettext names them
// ("zh_CN", then "zh"): on Windows the interface's; under Node what LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG say, read as gettext reads them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

std::vector<std::string> MessageLanguages();

// gettext's reading of the environment: the locale from LC_ALL, LC_MESSAGES or LANG, the
// first that is set; none for the C locale (C itself, not C.UTF-8), which is English; else
// LANGUAGE's list when it is
// set, or the locale. Each name without its codeset and modifier ("zh_CN.UTF-8@x" is zh_CN),
// followed by its language alone.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;
std::vector<std::string> LanguagesOfEnvironment(const Environment& environment);

// One language from the system ("zh-CN" or "zh_CN.UTF-8") as the catalogs' folders name it,
// then its language alone: {"zh_CN", "zh"}.
std::vector<std::string> CatalogNames(std::string_view language);

}  // namespace quillet
