#include "transforms/script_escapes.h"

#include <algorithm>
#include <optional>

#include "platform/edge_encoding.h"
#include "text/text_operations.h"
#include "transforms/script_literal.h"

namespace quillet {
namespace script_escapes {
namespace {

constexpr char kApostrophe[] = "'";
constexpr char kRightQuote[] = "\xA1\xAF";  // ’ (U+2019) in GBK
constexpr char kLineBreakMark[] = "{$}";

// The classes the script control is registered under.
bool IsScriptControl(std::u16string_view prog_id) {
  return prog_id == u"ScriptControl" || prog_id == u"MSScriptControl.ScriptControl";
}

// The text as the literal's body. The replacement of "'" on the GBK text skips an apostrophe
// that follows a lead byte, which the decoding then gives back as U+0027: every one left is
// replaced here, so that nothing can close the literal.
std::u16string LiteralBody(const Text& text) {
  std::u16string body = Utf16FromGbk(text);
  for (char16_t& unit : body) {
    if (unit == u'\'') unit = u'\u2019';
  }
  return body;
}

Text Run(Engine engine, std::u16string_view prog_id, const Text& text, Function function) {
  return GbkFromUtf16(engine(prog_id, LiteralBody(text), function));
}

}  // namespace

std::u16string Statement(std::u16string_view body, Function function) {
  std::u16string statement = u"function xx(){var x='";
  statement += body;
  statement += function == Function::kEscape ? u"';return escape(x);}" : u"';return unescape(x);}";
  return statement;
}

std::u16string Evaluate(std::u16string_view prog_id, std::u16string_view body, Function function) {
  if (!IsScriptControl(prog_id)) return {};
  const std::optional<std::u16string> value = ScriptLiteralValue(body);
  if (!value) return {};
  std::u16string result =
      function == Function::kEscape ? ScriptEscape(*value) : ScriptUnescape(*value);
  result.resize(std::min(result.size(), result.find(u'\0')));  // ends at the first U+0000
  return result;
}

Text AnsiToUcs2(const Text& text, std::u16string_view prog_id, Engine engine) {
  const Text t = TextSubstitute(text, kApostrophe, kRightQuote);
  return Run(engine, prog_id, t, Function::kEscape);
}

Text Ucs2ToAnsi(const Text& text, std::u16string_view prog_id, Engine engine) {
  Text t = TextSubstitute(text, "\r\n", kLineBreakMark);
  if (TextCodeAt(t) == '\r') t = TextSlice(t, 2, TextLen(t));  // a lone leading CR
  t = TextSubstitute(t, "\\u", "%u");
  t = TextSubstitute(t, kApostrophe, kRightQuote);
  Text r = Run(engine, prog_id, t, Function::kUnescape);
  r = TextSubstitute(r, kRightQuote, kApostrophe);
  return TextSubstitute(r, kLineBreakMark, "\r\n");
}

}  // namespace script_escapes

Text AnsiToUcs2(const Text& text, std::u16string_view prog_id) {
  return script_escapes::AnsiToUcs2(text, prog_id, script_escapes::Evaluate);
}

Text Ucs2ToAnsi(const Text& text, std::u16string_view prog_id) {
  return script_escapes::Ucs2ToAnsi(text, prog_id, script_escapes::Evaluate);
}

Text AnsiToUcs2(const Text& text) { return AnsiToUcs2(text, kScriptControlProgId); }

Text Ucs2ToAnsi(const Text& text) { return Ucs2ToAnsi(text, kScriptControlProgId); }

}  // namespace quillet
