/*
 * Stands in for gettext where there is none. SetUpMessages tries each language from
 * MessageLanguages, best first, for the domain's .mo file under the locale folder, and stores the
 * first catalog that reads. Translate and TranslatePlural then look the domain up in that shared
 * map and fall back to the English texts. The map is written only by SetUpMessages, so lookups
 * made before it, or for an unbound domain, return the English.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "platform/message_catalog.h"
#include "platform/message_languages.h"
#include "platform/messages.h"
#include "platform/program_files.h"

namespace quillet {
namespace {

// Each domain's catalog in the person's language, bound once at the start as gettext binds its
// domains; a domain without one speaks English.
std::map<std::string, MessageCatalog, std::less<>>& Catalogs() {
  // The map is built on first use. std::less<> lets find take a const char* domain directly.
  static std::map<std::string, MessageCatalog, std::less<>> catalogs;
  return catalogs;
}

std::optional<MessageCatalog> ReadCatalog(const std::string& path) {
  // The path's bytes are taken as UTF-8, so folders with non-ASCII names still open.
  std::ifstream file(std::filesystem::path(std::u8string(path.begin(), path.end())),
                     std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // A file that opens but is no catalog also gives nothing, and the next language is tried.
  return MessageCatalog::FromBytes(bytes);
}

}  // namespace

void SetUpMessages(const char* domain, const char* installed_folder) {
  const std::string folder = BesideProgramOr("locale", EntryKind::kFolder, installed_folder);
  for (const std::string& language : MessageLanguages()) {
    const std::string path = folder + "/" + language + "/LC_MESSAGES/" + domain + ".mo";
    if (std::optional<MessageCatalog> catalog = ReadCatalog(path)) {
      // The first language that reads wins. When none reads, the map is left as it was.
      Catalogs().insert_or_assign(domain, std::move(*catalog));
      return;
    }
  }
}

const char* Translate(const char* domain, const char* message) {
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
