/*
 * Asks Windows for the user's interface language, turns its locale name into UTF-8 and passes it
 * through CatalogNames, so "zh-CN" gives zh_CN, then zh.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "codec/encoder.h"
#include "platform/message_languages.h"

namespace quillet {

// The language of the Windows interface ("zh-CN").
std::vector<std::string> MessageLanguages() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  // A zero return means the name could not be made, and the list is then empty.
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                       LOCALE_NAME_MAX_LENGTH, 0) == 0) {
    return {};
  }
  return CatalogNames(
      codec::EncoderFor(codec::Charset::kUtf8)->Encode(reinterpret_cast<const char16_t*>(name)));
}

}  // namespace quillet
