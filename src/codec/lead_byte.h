#pragma once

namespace quillet::codec {

// A byte 81 to FE starts a two-byte character in GBK and BIG5; 80 (the euro sign in GBK) and FF
// are characters of one byte.
constexpr bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace quillet::codec
