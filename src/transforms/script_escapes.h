#pragma once

// The script engine's escape and unescape of a text. The text is placed in a string literal of
// a one-line script function; whatever it holds, it never leaves that literal. No engine runs:
// the literal's value and the function are worked out here as the engine works them out.

#include <string>
#include <string_view>

#include "text/values.h"

namespace quillet {

// The ProgID of the script control whose results the transforms give.
inline constexpr std::u16string_view kScriptControlProgId = u"ScriptControl";

Text AnsiToUcs2(const Text& text);  // escape: "%u4E2D" for 中
Text Ucs2ToAnsi(const Text& text);  // unescape of the "%uXXXX", "\uXXXX" and "%XX" forms

// The same with the control created from prog_id: an unknown class gives the empty text, as
// when the component is missing.
Text AnsiToUcs2(const Text& text, std::u16string_view prog_id);
Text Ucs2ToAnsi(const Text& text, std::u16string_view prog_id);

namespace script_escapes {

enum class Function { kEscape, kUnescape };

// The statement whose function xx the rows run: the literal x, then escape(x) or unescape(x).
std::u16string Statement(std::u16string_view body, Function function);

// What xx returns when the statement runs on a control of class prog_id, up to its first
// U+0000; the empty text when the class is unknown or the statement fails. body holds no
// U+0027.
using Engine = std::u16string (*)(std::u16string_view prog_id, std::u16string_view body,
                                  Function function);

// The engine the rows use: the literal and the function worked out here, with no script run.
std::u16string Evaluate(std::u16string_view prog_id, std::u16string_view body, Function function);

// The rows' steps around a given engine, so that engines can be held to one another.
Text AnsiToUcs2(const Text& text, std::u16string_view prog_id, Engine engine);
Text Ucs2ToAnsi(const Text& text, std::u16string_view prog_id, Engine engine);

}  // namespace script_escapes
}  // namespace quillet
