/*
 * Undoes "%uXXXX" escapes. FindScriptUnescape goes on only when HoldsUnitEscape finds "%u" with
 * four hexadecimal digits after it. It decodes the text from UTF-8 into units, runs ScriptUnescape
 * over them, cuts at the first U+0000, and offers the UTF-8 result as text under the UCS-2 row.
 */
#include "guess/forms/script_unescape.h"

#include <algorithm>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/hex_digits.h"
#include "codec/utf16.h"
#include "codec/utf8.h"
#include "transforms/script_literal.h"

namespace quillet {
namespace {

bool HoldsUnitEscape(std::string_view text) {
  for (std::size_t at = text.find("%u"); at != std::string_view::npos;
       at = text.find("%u", at + 1)) {
    // All four digits must lie inside the text, so "%u4E2" at the end does not count.
    if (at + 6 <= text.size() && std::all_of(text.begin() + static_cast<long>(at) + 2,
                                             text.begin() + static_cast<long>(at) + 6,
                                             [](char c) { return codec::HexDigit(c) >= 0; })) {
      return true;
    }
  }
  return false;
}

void FindScriptUnescape(std::string_view text, const GuessContext&, const GuessLimits&,
                        Pieces& pieces) {
  if (!HoldsUnitEscape(text)) return;
  std::u16string units = ScriptUnescape(codec::DecoderFor(codec::Charset::kUtf8).Decode(text));
  units.resize(std::min(units.size(), units.find(u'\0')));  // the row's result ends there
  AddWholeIf(text, codec::EncoderFor(codec::Charset::kUtf8)->Encode(units), pieces);
}

}  // namespace

constexpr Form kScriptUnescapeForm = {{}, Row::kUcs2ToAnsi, Yields::kText, FindScriptUnescape};

}  // namespace quillet
