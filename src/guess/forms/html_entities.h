#pragma once

// The HTML named character references ("&amp;", "&nbsp;"), generated from libxml2's table by
// tools/generate_html_entities.

#include <cstddef>
#include <optional>
#include <string_view>

namespace quillet {

struct HtmlEntity {
  const char* name;
  char32_t value;
};

// Sorted by name, in byte order.
extern const HtmlEntity kHtmlEntities[];
extern const std::size_t kHtmlEntityCount;

// The character a name stands for (case-sensitive, without "&" and ";").
std::optional<char32_t> HtmlEntityValue(std::string_view name);

}  // namespace quillet
