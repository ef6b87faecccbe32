#pragma once

// A compiled message catalog (the .mo files msgfmt writes), read where the system has no gettext
// of its own: the same catalogs answer on every platform.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quillet {

class MessageCatalog {
 public:
  // The catalog in bytes; nothing for bytes that are no catalog. A catalog whose plural rule
  // cannot be read counts its forms as English does.
  static std::optional<MessageCatalog> FromBytes(std::string_view bytes);

  // The translation of message; null when the catalog has none.
  const char* Find(std::string_view message) const;
  // The translation of one (whose plural is many) for count, in the form the catalog's plural
  // rule chooses; null when the catalog has none.
  const char* FindPlural(std::string_view one, std::string_view many, unsigned long count) const;

 private:
  // Each message (a plural's two forms joined by a zero byte) to its translation (the forms
  // joined by zero bytes).
  std::unordered_map<std::string, std::string> translations_;
  std::string plural_rule_ = "n != 1";
  unsigned long plural_forms_ = 2;
};

// The value of a plural rule, gettext's C expression in n ("n%10==1 && n%100!=11 ? 0 : 1");
// nothing for a rule that does not parse.
std::optional<unsigned long> PluralForm(std::string_view rule, unsigned long n);

}  // namespace quillet
