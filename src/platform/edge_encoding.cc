#include "platform/edge_encoding.h"

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/utf16.h"

namespace quillet {

// The services' contract (a size query, then the conversion into a buffer) converts everything
// twice; at the edges nothing needs it, so these convert once, with the services' own tables.
using codec::Charset;

Text GbkFromUtf8(std::string_view utf8) {
  return GbkFromUtf16(codec::DecoderFor(Charset::kUtf8).Decode(utf8));
}

Text GbkFromUtf16(std::u16string_view utf16) {
  return Text(codec::EncoderFor(Charset::kGbk)->Encode(utf16, '?'));
}

GbkLoss FindGbkLoss(std::u16string_view utf16, std::size_t most_named) {
  const codec::Encoder gbk = *codec::EncoderFor(Charset::kGbk);
  GbkLoss loss;
  for (std::size_t at = 0; at < utf16.size();) {
    const char16_t unit = utf16[at];
    const char32_t c = codec::NextCodePoint(utf16, at);
    if (gbk.Has(unit)) continue;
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

std::string Utf8FromGbk(const Text& text) {
  return codec::DecoderFor(Charset::kGbk).DecodeToUtf8(text.View());
}

std::u16string Utf16FromGbk(const Text& text) {
  return codec::DecoderFor(Charset::kGbk).Decode(text.View());
}

}  // namespace quillet
