#pragma once

// Decoders to characters run over a table of cases written in UTF-8: the text expected, or none
// for a text that is not in the decoder's form.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "codec/decoder.h"
#include "codec/encoder.h"

namespace quillet {

struct CharacterCase {
  const char* input;
  std::optional<std::string> expected;  // UTF-8
};

// decode takes the case's UTF-8 text and gives UTF-16 or UTF-8.
template <typename Decode>
void ExpectCharacters(Decode decode, std::initializer_list<CharacterCase> cases) {
  for (const CharacterCase& c : cases) {
    const auto got = decode(c.input);
    EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.input;
    if (got && c.expected) {
      if constexpr (std::is_same_v<std::decay_t<decltype(*got)>, std::u16string>) {
        EXPECT_EQ(codec::EncoderFor(codec::Charset::kUtf8)->Encode(*got), *c.expected) << c.input;
      } else {
        EXPECT_EQ(*got, *c.expected) << c.input;
      }
    }
  }
}

// The decoders that read UTF-16, given the case's UTF-8 text.
inline std::u16string Units(const char* utf8) {
  return codec::DecoderFor(codec::Charset::kUtf8).Decode(utf8);
}

}  // namespace quillet
