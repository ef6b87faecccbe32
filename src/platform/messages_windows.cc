/*
 * On Windows, loads the domain's catalog for the interface language, tried as "zh_CN" and then
 * "zh", into a shared map. Translate and TranslatePlural read that map and fall back to the
 * English texts for a domain with no catalog.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "codec/encoder.h"
#include "platform/message_catalog.h"
#include "platform/messages.h"
#include "platform/program_files.h"

namespace quillet {
namespace {

// Each domain's catalog in the person's language, bound once at the start as gettext binds its
// domains; a domain without one speaks English.
std::map<std::string, MessageCatalog, std::less<>>& Catalogs() {
  static std::map<std::string, MessageCatalog, std::less<>> catalogs;
  return catalogs;
}

// The language of the Windows interface as gettext names languages: "zh_CN".
std::string InterfaceLanguage() {
  // The buffer is zeroed and sized to the longest locale name, so the name is always terminated.
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                       LOCALE_NAME_MAX_LENGTH, 0) == 0) {
    return {};
  }
  // wchar_t is 16 bits on Windows, which makes the cast to char16_t a reinterpretation of the same
  // units.
  std::string language =
      codec::EncoderFor(codec::Charset::kUtf8)->Encode(reinterpret_cast<const char16_t*>(name));
  // "zh-CN" becomes "zh_CN", the form the catalog folders use.
  for (char& c : language) {
    if (c == '-') c = '_';
  }
  return language;
}

std::optional<MessageCatalog> ReadCatalog(const std::string& path) {
  std::ifstream file(std::filesystem::path(std::u8string(path.begin(), path.end())),
                     std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return MessageCatalog::FromBytes(bytes);
}

}  // namespace

void SetUpMessages(const char* domain, const char* installed_folder) {
  const std::string language = InterfaceLanguage();
  // When the language cannot be read, no catalog is bound and every message stays English.
  if (language.empty()) return;
  const std::string folder = BesideProgramOr("locale", EntryKind::kFolder, installed_folder);
  // "zh_CN", then the language alone ("zh"), as gettext looks.
  for (const std::string& name : {language, language.substr(0, language.find('_'))}) {
    const std::string path = folder + "\\" + name + "\\LC_MESSAGES\\" + domain + ".mo";
    if (std::optional<MessageCatalog> catalog = ReadCatalog(path)) {
      // insert_or_assign replaces any catalog an earlier call stored for this domain.
      Catalogs().insert_or_assign(domain, std::move(*catalog));
      return;
    }
  }
}

const char* Translate(const char* domain, const char* message) {
  // An unbound domain returns message unchanged.
  const auto catalog = Catalogs().find(domain);
  if (catalog == Catalogs().end()) return message;
  const char* translation = catalog->second.Find(message);
  return translation != nullptr ? translation : message;
}

const char* TranslatePlural(const char* domain, const char* one, const char* many,
                            unsigned long count) {
  const auto catalog = Catalogs().find(domain);
  const char* translation =
      catalog == Catalogs().end() ? nullptr : catalog->second.FindPlural(one, many, count);
  if (translation != nullptr) return translation;
  // With no translation, the English rule chooses: one only for a count of exactly 1.
  return count == 1 ? one : many;
}

}  // namespace quillet
