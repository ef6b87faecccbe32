#pragma once

// Decoders of bytes run over a table of cases: the bytes expected, or none for a text that is not
// in the decoder's form.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "test_support.h"

namespace quillet {

using DecodedBytes = std::optional<std::string>;

struct DecoderCase {
  const char* input;
  DecodedBytes expected;
};

inline void ExpectDecodes(DecodedBytes (*decode)(std::string_view),
                          std::initializer_list<DecoderCase> cases) {
  for (const DecoderCase& c : cases) {
    const DecodedBytes got = decode(c.input);
    EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.input;
    if (got && c.expected) {
      EXPECT_EQ(Hex(*got), Hex(*c.expected)) << c.input;
    }
  }
}

}  // namespace quillet
