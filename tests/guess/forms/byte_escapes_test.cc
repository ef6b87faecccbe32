#include "guess/forms/byte_escapes.h"

#include "guess/decoder_cases.h"

namespace quillet {
namespace {

TEST(ByteEscapesTest, ByteEscapesInPlaceWithTheRestKeptAsItsUtf8) {
  ExpectDecodes(ByteEscapesDecode, {
                                       {"\\xe4\\xb8\\xad", "\xE4\xB8\xAD"},
                                       {"b'a\\xe4\\'s'", "a\xE4's"},
                                       {"b'plain'", "plain"},  // a bytes literal without escapes
                                       {"\\344\\270\\255", "\xE4\xB8\xAD"},
                                       {"\\xD6\\xD0\\n", "\xD6\xD0\n"},
                                       {"中\\x41",
                                        "\xE4\xB8\xAD"
                                        "A"},
                                       {"C:\\temp", std::nullopt},
                                       {"\\'d6\\'d0 ok", "\xD6\xD0 ok"},  // RTF
                                       {"b'\\'ab'", "'ab"},  // a quote, in a bytes literal
                                   });
}

}  // namespace
}  // namespace quillet
