#pragma once

// The conversions as the code-page contract writes them: a size query, then the conversion into
// a buffer prepared beforehand, and UTF-16 between two code pages. The one-pass transforms must
// give the same bytes.

#include <string>

#include "text/values.h"

namespace quillet::reference {

ByteString AnsiToUnicode(const Text& text);
ByteString UnicodeToUtf8(const ByteString& wide);
ByteString AnsiToUtf8(const Text& text);
ByteString Utf8ToUnicode(const ByteString& bytes);
Text UnicodeToAnsi(const ByteString& wide);
Text Utf8ToAnsi(const ByteString& bytes);
Text Gb2312ToUtf8(const Text& text);
Text Utf8ToGb2312(const Text& text);
Text Big5ToTraditional(const Text& text);
Text TraditionalToBig5(const Text& text);

// The composite check's joining, one code point at a time, into the characters GBK has.
std::u16string ComposePairsInGbk(std::u16string_view units);

}  // namespace quillet::reference
