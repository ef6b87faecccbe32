#pragma once

// What the script engine makes of a single-quoted string literal in non-strict code, and the
// engine's escape and unescape, all on UTF-16 code units, so that the rows can do without
// starting an engine. Each must give what the engine gives, unit for unit.

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The value of the literal '<body>' that a statement goes on after with no other quote, or
// nothing when the engine would reject the statement. body holds no U+0027: a quote in it
// would end the literal, and what follows it would be code.
std::optional<std::u16string> ScriptLiteralValue(std::u16string_view body);

// Letters, digits and "@*_+-./" stay; other units below U+0100 become "%XX", the rest "%uXXXX"
// (upper-case digits). Surrogates are units like any other.
std::u16string ScriptEscape(std::u16string_view units);
// "%uXXXX" and "%XX" (digits of either case) become their unit; anything else stays.
std::u16string ScriptUnescape(std::u16string_view units);

}  // namespace quillet
