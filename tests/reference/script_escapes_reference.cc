#include "reference/script_escapes_reference.h"

#include "platform/script_control.h"

namespace quillet::reference {

namespace sc = script_control;

// The COM cycle: initialise, create, set the language, execute, run, release, uninitialise. A
// failed step leaves the result empty and the cycle goes on.
std::optional<std::u16string> RunStatement(std::u16string_view prog_id, std::u16string_view body,
                                           script_escapes::Function function) {
  sc::CoInitialize();
  sc::ScriptControl control = sc::ScriptControl::Create(prog_id);
  control.PutLanguage(u"JScript");
  control.ExecuteStatement(script_escapes::Statement(body, function));
  std::u16string result;
  const bool ran = control.Run(u"xx", result);
  control.Release();
  sc::CoUninitialize();
  if (!ran) return std::nullopt;
  return result;
}

std::u16string RunOnScriptControl(std::u16string_view prog_id, std::u16string_view body,
                                  script_escapes::Function function) {
  const std::optional<std::u16string> result = RunStatement(prog_id, body, function);
  if (!result) return {};
  return result->substr(0, result->find(u'\0'));  // ends at the first U+0000
}

Text AnsiToUcs2(const Text& text, std::u16string_view prog_id) {
  return script_escapes::AnsiToUcs2(text, prog_id, RunOnScriptControl);
}

Text Ucs2ToAnsi(const Text& text, std::u16string_view prog_id) {
  return script_escapes::Ucs2ToAnsi(text, prog_id, RunOnScriptControl);
}

}  // namespace quillet::reference
