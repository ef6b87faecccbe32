/*
 * Turns locale names into the folder names catalogs use, and reads gettext's environment variables
 * into a list of those names without repeats, best first.
 */
#include "platform/message_languages.h"

#include <algorithm>

namespace quillet {

std::vector<std::string> CatalogNames(std::string_view language) {
  // "zh-CN.UTF-8@x" becomes "zh-CN". A name starting with '.' or '@' becomes empty and gives no
  // names.
  language = language.substr(0, language.find_first_of(".@"));
  if (language.empty()) return {};
  std::string name(language);
  std::replace(name.begin(), name.end(), '-', '_');
  std::vector<std::string> names = {name};
  if (const std::size_t region = name.find('_'); region != std::string::npos) {
    // A name without '_' gives only itself.
    names.push_back(name.substr(0, region));
  }
  return names;
}

std::vector<std::string> LanguagesOfEnvironment(const Environment& environment) {
  std::string locale;
  for (const std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::optional<std::string> value = environment(name); value && !value->empty()) {
      locale = std::move(*value);
      break;
    }
  }
  // LANGUAGE is read only after the locale check, so it is ignored under C or POSIX. "C.UTF-8"
  // passes this check.
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string list = locale;
  if (std::optional<std::string> language = environment("LANGUAGE");
      language && !language->empty()) {
    list = std::move(*language);
  }
  std::vector<std::string> languages;
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = list.find(':', start);
    // On the last entry colon is npos, and substr takes the rest. Empty entries, as in "a::b",
    // give no names. "zh_CN:zh_TW" yields zh_CN, zh, zh_TW: the second "zh" is dropped.
    for (std::string& name : CatalogNames(std::string_view(list).substr(start, colon - start))) {
      if (std::find(languages.begin(), languages.end(), name) == languages.end()) {
        languages.push_back(std::move(name));
      }
    }
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return languages;
}

}  // namespace quillet
