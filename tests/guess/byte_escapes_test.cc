#include "guess/byte_escapes.h"

#include "guess/decoder_cases.h"

namespace quillet {
namespace {

TEST(ByteEscapesTest, ByteEscapesInPlaceWithGbkCharactersKeptWhole) {
  ExpectDecodes(ByteEscapesDecode, {
                                       {"\\xe4\\xb8\\xad", "\xE4\xB8\xAD"},
                                       {"b'a\\xe4\\'s'", "a\xE4's"},
                                       {"b'plain'", "plain"},  // a bytes literal without escapes
                                       {"\\344\\270\\255", "\xE4\xB8\xAD"},
                                       {"\\xD6\\xD0\\n", "\xD6\xD0\n"},
                                       // 0x5C, the backslash, is the trail of this GBK character
                                       {"\x81\\x41\\x41", "\x81\\x41A"},
                                       {"C:\\temp", std::nullopt},
                                   });
}

}  // namespace
}  // namespace quillet
