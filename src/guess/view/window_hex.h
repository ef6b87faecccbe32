#pragma once

// The hex view both windows give of a row's bytes and of a candidate's: sixteen bytes a line,
// as hexdump -C prints them.

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

// What a hex view shows at most: a dump is some four times its bytes, and a box of a few
// megabytes still scrolls at once (measured in the Qt window: 256 KiB dump in 0.2 s).
inline constexpr std::size_t kMostHexBytes = 256 << 10;

// "00000000  e4 b8 ad e6 96 87 0d 0a  61 62                    |......ab|" a line, each line
// ending in LF; past most bytes a last line says how many there were: "…（共 300000 字节，只显示前
// 262144 字节）". The ASCII column shows bytes 20 to 7E, the others as ".".
std::string HexDump(std::string_view bytes, std::size_t most = kMostHexBytes);

}  // namespace quillet
