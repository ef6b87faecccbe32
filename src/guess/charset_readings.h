#pragma once

#include <string_view>

#include "text/values.h"

namespace quillet {

// The charsets a layer's bytes are read as.
enum class Charset { kGbk, kUtf8, kBig5 };

// Bytes read as a charset and written as GBK, with the count of what was lost on the way: a
// sequence that does not decode, a character GBK lacks, the bytes from a zero byte on.
struct Reading {
  Text text;
  int lost = 0;
};

Reading ReadBytes(Charset charset, std::string_view bytes);

// A text of characters in UTF-16 written as GBK, with the characters GBK lacks (and U+FFFD)
// counted as lost; it ends before a U+0000.
Reading GbkFromCharacters(std::u16string_view units);

// What a reading loses, without making it.
int LostInReading(Charset charset, std::string_view bytes);

}  // namespace quillet
