#pragma once

// UTF-16 to bytes in a charset, one shape for every charset Quillet writes: EncoderFor is the
// way to one. A character the charset lacks (a surrogate pair or a lone surrogate in the code
// pages) becomes the default character given; UTF-8 has every character and writes a lone
// surrogate as U+FFFD.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "codec/charset.h"
#include "codec/converted.h"

namespace quillet::codec {

class Encoder {
 public:
  std::string Encode(std::u16string_view units, char default_char = '?') const;
  // The bytes Encode gives, counted without writing them.
  std::size_t EncodedLength(std::u16string_view units) const;
  // The bytes into out, whole characters within capacity bytes.
  Converted EncodeInto(std::u16string_view units, char default_char, char* out,
                       std::size_t capacity) const;
  // Whether the charset has c: whether it is written as itself rather than as the default.
  bool Has(char32_t c) const;

  Charset charset() const { return charset_; }

 private:
  friend std::optional<Encoder> EncoderFor(Charset charset);
  explicit Encoder(Charset charset) : charset_(charset) {}

  Charset charset_;
};

// Empty for the charsets Quillet only reads: GB18030, and UTF-16, whose units the code-page
// services hold as they are (utf16.h).
std::optional<Encoder> EncoderFor(Charset charset);

}  // namespace quillet::codec
