#pragma once

// How the two programs turn what the user typed into GBK and the report back into something a
// terminal or a widget shows. Built on the code-page services like everything else.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/values.h"

namespace quillet {

// Characters GBK lacks become "?", as an ANSI edit box makes them; malformed UTF-8 too.
Text GbkFromUtf8(std::string_view utf8);
Text GbkFromUtf16(std::u16string_view utf16);

// The characters that GbkFromUtf16 turns into "?" though they are not "?": those GBK lacks,
// and every surrogate pair or lone surrogate. How many, and the first few of them, each once in
// the order they come.
struct GbkLoss {
  std::size_t count = 0;
  std::u32string first_distinct;
  bool more_distinct = false;  // others than those
};
GbkLoss FindGbkLoss(std::u16string_view utf16, std::size_t most_named);

// Bytes that are not GBK become U+FFFD.
std::string Utf8FromGbk(const Text& text);
std::u16string Utf16FromGbk(const Text& text);

}  // namespace quillet
