#pragma once

// Bytes read in each charset that can make sense of them: a layer of the guess that yields
// bytes (Base64, URL escapes, hexadecimal) is read every such way, and the score says which.

#include <optional>
#include <string>
#include <string_view>

#include "guess/forms/form.h"

namespace quillet {

// The text a reading gives (UTF-8), and how many characters were lost on the way: each
// sequence that did not decode (a U+FFFD the bytes spell out is a character like any other),
// and everything from a U+0000 on, where the text ends.
struct Reading {
  std::string text;
  int lost = 0;
};

// Empty when the charset cannot read the bytes at all: UTF-16 of an odd length.
std::optional<Reading> ReadBytes(Charset charset, std::string_view bytes);

// How a reading is named after the step: "UTF8", "GBK", "UTF16LE".
std::string_view CharsetSuffix(Charset charset);

}  // namespace quillet
