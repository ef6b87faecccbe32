#pragma once

// Decoders to characters run over a table of cases written in UTF-8: the text expected, or none
// for a text that is not in the decoder's form.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/edge_encoding.h"

namespace quillet {

struct CharacterCase {
  const char* input;
  std::optional<std::string> expected;  // UTF-8
};

template <typename Decode>
void ExpectCharacters(Decode decode, std::initializer_list<CharacterCase> cases) {
  for (const CharacterCase& c : cases) {
    const std::optional<std::u16string> got = decode(c.input);
    EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.input;
    if (got && c.expected) {
      EXPECT_EQ(Utf8FromGbk(GbkFromUtf16(*got)), *c.expected) << c.input;
    }
  }
}

// The decoders that read UTF-16, given the case's UTF-8 text.
inline std::u16string Units(const char* utf8) { return Utf16FromGbk(GbkFromUtf8(utf8)); }

}  // namespace quillet
