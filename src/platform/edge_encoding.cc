#include "platform/edge_encoding.h"

#include "platform/codepage.h"
#include "platform/icu_codec.h"

namespace quillet {

// The services' contract (a size query, then the conversion into a buffer) converts everything
// twice; at the edges nothing needs it, so these convert once, with the services' own rules.
using codepage::internal::Decode;
using codepage::internal::Encode;

Text GbkFromUtf8(std::string_view utf8) {
  return Text(Encode(codepage::kCpGbk, Decode(codepage::kCpUtf8, utf8), '?'));
}

Text GbkFromUtf16(std::u16string_view utf16) { return Text(Encode(codepage::kCpGbk, utf16, '?')); }

std::string Utf8FromGbk(const Text& text) {
  return Encode(codepage::kCpUtf8, Decode(codepage::kCpGbk, text.View()), '?');
}

std::u16string Utf16FromGbk(const Text& text) { return Decode(codepage::kCpGbk, text.View()); }

std::u16string Utf16FromCodePage(std::uint32_t code_page, std::string_view bytes) {
  return Decode(code_page, bytes);
}

}  // namespace quillet
