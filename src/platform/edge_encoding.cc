#include "platform/edge_encoding.h"

#include "codec/dbcs_table.h"
#include "codec/utf16.h"
#include "codec/utf8.h"

namespace quillet {

// The services' contract (a size query, then the conversion into a buffer) converts everything
// twice; at the edges nothing needs it, so these convert once, with the services' own tables.
using codec::kGbkTable;

Text GbkFromUtf8(std::string_view utf8) {
  return Text(kGbkTable.Encode(codec::Utf16FromUtf8(utf8), '?'));
}

Text GbkFromUtf16(std::u16string_view utf16) { return Text(kGbkTable.Encode(utf16, '?')); }

GbkLoss FindGbkLoss(std::u16string_view utf16, std::size_t most_named) {
  GbkLoss loss;
  for (std::size_t at = 0; at < utf16.size();) {
    const char16_t unit = utf16[at];
    const char32_t c = codec::NextCodePoint(utf16, at);
    if (!codec::IsSurrogate(unit) && kGbkTable.Code(unit) != codec::DbcsTable::kUnmappable) {
      continue;
    }
    ++loss.count;
    if (loss.first_distinct.find(c) == std::u32string::npos) {
      if (loss.first_distinct.size() < most_named) {
        loss.first_distinct += c;
      } else {
        loss.more_distinct = true;
      }
    }
  }
  return loss;
}

std::string Utf8FromGbk(const Text& text) { return kGbkTable.DecodeToUtf8(text.View()); }

std::u16string Utf16FromGbk(const Text& text) { return kGbkTable.Decode(text.View()); }

}  // namespace quillet
