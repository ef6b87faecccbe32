/*
 * Looks up a named character reference by binary search over kHtmlEntities, which must stay sorted
 * by name in byte order for std::lower_bound to work.
 */
#include "guess/forms/html_entities.h"

#include <algorithm>

namespace quillet {

std::optional<char32_t> HtmlEntityValue(std::string_view name) {
  const HtmlEntity* end = kHtmlEntities + kHtmlEntityCount;
  const HtmlEntity* found = std::lower_bound(kHtmlEntities, end, name,
                                             [](const HtmlEntity& entity, std::string_view key) {
                                               return std::string_view(entity.name) < key;
                                             });
  // lower_bound gives the first name not less than the key, so only an exact match counts.
  if (found == end || found->name != name) return std::nullopt;
  return found->value;
}

}  // namespace quillet
