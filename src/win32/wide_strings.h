#pragma once

// Text as Windows' wide functions take it (UTF-16 in wchar_t), to and from the project's UTF-8
// and GBK.

#include <string>
#include <string_view>

#include "text/values.h"

namespace quillet::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// GBK as a box shows it: bytes that are not GBK as U+FFFD.
std::wstring WideFromGbk(const Text& gbk);
// What a box holds as GBK, as an ANSI box reads it: characters GBK lacks become "?".
Text GbkFromWide(std::wstring_view wide);

}  // namespace quillet::win32
