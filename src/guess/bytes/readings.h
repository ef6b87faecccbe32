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
// the enum is the guess's own rather than codec::Charset.
enum class Charset : std::uint8_t {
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
constexpr codec::Charset CodecCharset(Charset charset) {
  return charset == Charset::kBig5Simplified ? codec::Charset::kBig5
                                             : static_cast<codec::Charset>(charset);
}
using Charsets = std::uint16_t;
constexpr Charsets Bit(Charset c) { return static_cast<Charsets>(1u << static_cast<unsigned>(c)); }
// What bytes a form yields are read in unless it says otherwise.
inline constexpr Charsets kEveryCharset =
    Bit(Charset::kGbk) | Bit(Charset::kUtf8) | Bit(Charset::kBig5) | Bit(Charset::kGb18030) |
    Bit(Charset::kUtf16Le) | Bit(Charset::kUtf16Be) | Bit(Charset::kWindows1252);

// The order bytes are read in, which is the order of their candidates among equals.
inline constexpr Charset kReadingOrder[] = {
    Charset::kGbk,     Charset::kUtf8,    Charset::kBig5,        Charset::kGb18030,
    Charset::kUtf16Le, Charset::kUtf16Be, Charset::kWindows1252, Charset::kBig5Simplified,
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
std::optional<Reading> ReadBytes(Charset charset, std::string_view bytes);

// How a reading is named after the step: "UTF8", "GBK", "UTF16LE".
std::string_view CharsetSuffix(Charset charset);

}  // namespace quillet
