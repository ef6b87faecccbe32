#pragma once

// Bytes in a charset to UTF-16, one shape for every charset: DecoderFor is the way to one. Each
// sequence a charset cannot read becomes one U+FFFD (for the code pages, each sequence ICU's
// converter reports as illegal or unassigned; for UTF-8, each maximal ill-formed part, as
// Unicode recommends).

#include <cstddef>
#include <string>
#include <string_view>

#include "codec/charset.h"
#include "codec/converted.h"

namespace quillet::codec {

class Decoder {
 public:
  std::u16string Decode(std::string_view bytes) const;
  // The units Decode gives, counted without writing them.
  std::size_t DecodedLength(std::string_view bytes) const;
  // The units into wide, each low byte first: whole characters within capacity units.
  Converted DecodeInto(std::string_view bytes, unsigned char* wide, std::size_t capacity) const;
  // What Decode gives, as UTF-8.
  std::string DecodeToUtf8(std::string_view bytes) const;
  // How many of the U+FFFD that Decode gives the bytes spell out themselves (EF BF BD in
  // UTF-8), rather than stand for bytes the charset cannot read.
  std::size_t SpelledReplacements(std::string_view bytes) const;

  Charset charset() const { return charset_; }

 private:
  friend constexpr Decoder DecoderFor(Charset charset);
  constexpr explicit Decoder(Charset charset) : charset_(charset) {}

  Charset charset_;
};

constexpr Decoder DecoderFor(Charset charset) { return Decoder(charset); }

}  // namespace quillet::codec
