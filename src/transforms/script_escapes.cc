#include "transforms/script_escapes.h"

#include "platform/edge_encoding.h"
#include "platform/script_control.h"
#include "text/text_operations.h"

namespace quillet {
namespace script_escapes {
namespace {

constexpr char kApostrophe[] = "'";
constexpr char kRightQuote[] = "\xA1\xAF";  // ’ (U+2019) in GBK
constexpr char kLineBreakMark[] = "{$}";

namespace sc = script_control;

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

// Steps 1 to 8 of the COM cycle: initialise, create, set the language, execute, run, release,
// uninitialise. A failed step leaves the result empty and the cycle goes on.
std::u16string RunOnScriptControl(std::u16string_view prog_id, std::u16string_view body,
                                  Function function) {
  sc::CoInitialize();
  sc::ScriptControl control = sc::ScriptControl::Create(prog_id);
  control.PutLanguage(u"JScript");
  control.ExecuteStatement(Statement(body, function));
  std::u16string result;
  control.Run(u"xx", result);
  control.Release();
  sc::CoUninitialize();
  return result.substr(0, result.find(u'\0'));  // ends at the first U+0000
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
  return script_escapes::AnsiToUcs2(text, prog_id, script_escapes::RunOnScriptControl);
}

Text Ucs2ToAnsi(const Text& text, std::u16string_view prog_id) {
  return script_escapes::Ucs2ToAnsi(text, prog_id, script_escapes::RunOnScriptControl);
}

Text AnsiToUcs2(const Text& text) { return AnsiToUcs2(text, kScriptControlProgId); }

Text Ucs2ToAnsi(const Text& text) { return Ucs2ToAnsi(text, kScriptControlProgId); }

}  // namespace quillet
