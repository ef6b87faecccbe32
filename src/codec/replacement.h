#pragma once

// U+FFFD, which every decoder puts for bytes it cannot read, and its bytes in UTF-8, the
// programs' own text. Each other charset's spelling of it belongs to its family (families/).

#include <string_view>

namespace quillet::codec {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

}  // namespace quillet::codec
