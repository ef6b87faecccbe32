#include "guess/forms/hex_bytes.h"

#include "guess/decoder_cases.h"

namespace quillet {
namespace {

TEST(HexBytesTest, HexadecimalBytesAsToolsPrintThem) {
  ExpectDecodes(HexBytesDecode, {
                                    {"e4b8ad", "\xE4\xB8\xAD"},
                                    {"E4 B8 AD", "\xE4\xB8\xAD"},
                                    {"e4:b8", "\xE4\xB8"},
                                    {"0xe4, 0xB8", "\xE4\xB8"},
                                    {"e4b", std::nullopt},  // a lone digit
                                    {"e4", std::nullopt},   // one byte says nothing
                                    {"cafe babe!", std::nullopt},
                                });
}

}  // namespace
}  // namespace quillet
