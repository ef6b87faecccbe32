#pragma once

// Bytes read in each charset that can make sense of them: a layer of the guess that yields
// bytes (Base64, URL escapes, hexadecimal) is read every such way, and the score says which.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codec/charset.h"

namespace quillet {

// The ways bytes are read: in each of the codec's charsets, which keep the codec's values, and
// kBig5Simplified, BIG5 read, then written in simplified characters, as the report's BIG5到简体
// does. That one is a reading of the guess's, not a charset (nothing decodes or encodes it), so
// the enum is the guess's own rather than codec::Charset, and named for what it says: how bytes are
// read.
enum class ReadAs : std::uint8_t {
  kGbk = static_cast<std::uint8_t>(codec::Charset::kGbk),
  kUtf8 = static_cast<std::uint8_t>(codec::Charset::kUtf8),
  kBig5 = static_cast<std::uint8_t>(codec::Charset::kBig5),
  kGb18030 = static_cast<std::uint8_t>(codec::Charset::kGb18030),
  kUtf16Le = static_cast<std::uint8_t>(codec::Charset::kUtf16Le),
  kUtf16Be = static_cast<std::uint8_t>(codec::Charset::kUtf16Be),
  kWindows1252 = static_cast<std::uint8_t>(codec::Charset::kWindows1252),
  kBig5Simplified,
};
// The codec's charset the bytes of a reading are read in.
constexpr codec::Charset CodecCharset(ReadAs charset) {
  return charset == ReadAs::kBig5Simplified ? codec::Charset::kBig5
                                            : static_cast<codec::Charset>(charset);
}
using Charsets = std::uint16_t;
constexpr Charsets Bit(ReadAs c) { return static_cast<Charsets>(1u << static_cast<unsigned>(c)); }
// What bytes a form yields are read in unless it says otherwise.
inline constexpr Charsets kEveryCharset =
    Bit(ReadAs::kGbk) | Bit(ReadAs::kUtf8) | Bit(ReadAs::kBig5) | Bit(ReadAs::kGb18030) |
    Bit(ReadAs::kUtf16Le) | Bit(ReadAs::kUtf16Be) | Bit(ReadAs::kWindows1252);

// The order bytes are read in, which is the order of their candidates among equals.
inline constexpr ReadAs kReadingOrder[] = {
    ReadAs::kGbk,     ReadAs::kUtf8,    ReadAs::kBig5,        ReadAs::kGb18030,
    ReadAs::kUtf16Le, ReadAs::kUtf16Be, ReadAs::kWindows1252, ReadAs::kBig5Simplified,
};

// The text a reading gives (UTF-8), and how many characters were lost on the way: each
// sequence that did not decode (a U+FFFD the bytes spell out is a character like any other),
// and everything from a U+0000 on, where the text ends.
struct Reading {
  std::string text;
  int lost = 0;
  // The bytes end inside a UTF-8 character, cut off: what is there is read, the rest is no loss.
  bool cut = false;
};

// Empty when the charset cannot read the bytes at all: UTF-16 of an odd length.
std::optional<Reading> ReadBytes(ReadAs charset, std::string_view bytes);

// How a reading is named after the step: "UTF8", "GBK", "UTF16LE".
std::string_view CharsetSuffix(ReadAs charset);

}  // namespace quillet
