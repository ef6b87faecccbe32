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
#include "codec/encoder.h"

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
  // What Decode gives, each unit low byte first, as the code-page services hold UTF-16.
  std::string DecodeToWide(std::string_view bytes) const;
  // What Decode gives, written by target, in one pass without UTF-16 in memory: the whole
  // characters that make at most unit_budget units, as DecodeInto would put them into a buffer
  // of that many units (read and written count bytes and units, as DecodeInto's).
  // may_compose says whether the composite check would change those units (ComposePairs,
  // composition.h, joining into characters target has), when check_composition asks (else
  // false); true may also mean only that they hold a mark or a pair.
  struct Transcoded {
    std::string bytes;
    Converted done;
    bool may_compose;
  };
  Transcoded DecodeTo(const Encoder& target, std::string_view bytes, char default_char,
                      std::size_t unit_budget = kNoBudget, bool check_composition = false) const;
  static constexpr std::size_t kNoBudget = static_cast<std::size_t>(-1);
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
