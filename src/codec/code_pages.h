#pragma once

// The code pages the conversions know, by the numbers Windows gives them.

#include <cstdint>

namespace quillet::codec {

enum CodePage : std::uint32_t {
  kCpAcp = 0,  // the ANSI code page, which is GBK here
  kCpGbk = 936,
  kCpBig5 = 950,
  kCpUtf8 = 65001,
};

constexpr bool IsKnownCodePage(std::uint32_t code_page) {
  return code_page == kCpAcp || code_page == kCpGbk || code_page == kCpBig5 || code_page == kCpUtf8;
}

}  // namespace quillet::codec
