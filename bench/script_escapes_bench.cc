// Rows 15 and 16 on a short text, three ways: a script engine started for each call, one engine
// kept for the thread with a fresh global environment for each call, and no engine at all. For
// a short text the engine's start is nearly the whole cost.

#include <benchmark/benchmark.h>
#include <duktape.h>

#include <string>
#include <string_view>

#include "platform/script_control.h"
#include "transforms/script_escapes.h"

namespace quillet {
namespace {

using script_escapes::Engine;
using script_escapes::Function;

// 中文 it's a%41: twelve characters, one of each kind the rows change.
constexpr char kShortText[] = "\xD6\xD0\xCE\xC4 it's a%41";

bool IsScriptControl(std::u16string_view prog_id) {
  return prog_id == u"ScriptControl" || prog_id == u"MSScriptControl.ScriptControl";
}

std::u16string UpToZero(std::u16string units) { return units.substr(0, units.find(u'\0')); }

// (a) A heap for each call, the COM cycle.
std::u16string HeapPerCall(std::u16string_view prog_id, std::u16string_view body,
                           Function function) {
  script_control::ScriptControl control = script_control::ScriptControl::Create(prog_id);
  control.PutLanguage(u"JScript");
  control.ExecuteStatement(script_escapes::Statement(body, function));
  std::u16string result;
  control.Run(u"xx", result);
  return UpToZero(result);
}

// (b) One heap for the thread; each call compiles the statement in a thread of its own with a
// new global object, so that no call sees what another defined.
std::string Cesu8(std::u16string_view units) {
  std::string bytes;
  for (const char16_t unit : units) {
    if (unit < 0x80) {
      bytes += static_cast<char>(unit);
    } else if (unit < 0x800) {
      bytes += {static_cast<char>(0xC0 | (unit >> 6)), static_cast<char>(0x80 | (unit & 0x3F))};
    } else {
      bytes +=
          {static_cast<char>(0xE0 | (unit >> 12)), static_cast<char>(0x80 | ((unit >> 6) & 0x3F)),
           static_cast<char>(0x80 | (unit & 0x3F))};
    }
  }
  return bytes;
}

// The engine's strings here hold units only, each in one to three bytes.
std::u16string Utf16FromCesu8(std::string_view bytes) {
  std::u16string units;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    char16_t unit = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
    for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k) {
      unit = static_cast<char16_t>((unit << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F));
    }
    units += unit;
    i += length;
  }
  return units;
}

struct SharedCall {
  std::string source;
  std::string result;
};

duk_ret_t CompileAndCall(duk_context* context, void* udata) {
  auto* call = static_cast<SharedCall*>(udata);
  duk_compile_lstring(context, 0, call->source.data(), call->source.size());
  duk_call(context, 0);
  duk_pop(context);
  duk_get_global_string(context, "xx");
  duk_call(context, 0);
  duk_size_t length = 0;
  const char* bytes = duk_to_lstring(context, -1, &length);
  call->result.assign(bytes, length);
  return 0;
}

struct ThreadHeap {
  duk_context* context = duk_create_heap_default();
  ThreadHeap() = default;
  ThreadHeap(const ThreadHeap&) = delete;
  ThreadHeap& operator=(const ThreadHeap&) = delete;
  ~ThreadHeap() { duk_destroy_heap(context); }
};

std::u16string SharedHeap(std::u16string_view prog_id, std::u16string_view body,
                          Function function) {
  thread_local ThreadHeap heap;
  if (!IsScriptControl(prog_id) || heap.context == nullptr) return {};
  duk_push_thread_new_globalenv(heap.context);
  duk_context* fresh = duk_get_context(heap.context, -1);
  SharedCall call{Cesu8(script_escapes::Statement(body, function)), {}};
  const bool ran = duk_safe_call(fresh, CompileAndCall, &call, 0, 1) == DUK_EXEC_SUCCESS;
  duk_pop(fresh);
  duk_pop(heap.context);
  return ran ? UpToZero(Utf16FromCesu8(call.result)) : std::u16string();
}

// (c) The rows' own engine: the literal and the function worked out without a script.
constexpr Engine NoEngine = script_escapes::Evaluate;

using Row = Text (*)(const Text&, std::u16string_view, Engine);

void BM_ShortText(benchmark::State& state, Row row, Engine engine) {
  const Text text(kShortText);
  if (row(text, kScriptControlProgId, engine) != row(text, kScriptControlProgId, HeapPerCall)) {
    state.SkipWithError("not the result of an engine per call");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(row(text, kScriptControlProgId, engine));
}

BENCHMARK_CAPTURE(BM_ShortText, AnsiToUcs2_heap_per_call, script_escapes::AnsiToUcs2, HeapPerCall);
BENCHMARK_CAPTURE(BM_ShortText, AnsiToUcs2_shared_heap, script_escapes::AnsiToUcs2, SharedHeap);
BENCHMARK_CAPTURE(BM_ShortText, AnsiToUcs2_no_engine, script_escapes::AnsiToUcs2, NoEngine);
BENCHMARK_CAPTURE(BM_ShortText, Ucs2ToAnsi_heap_per_call, script_escapes::Ucs2ToAnsi, HeapPerCall);
BENCHMARK_CAPTURE(BM_ShortText, Ucs2ToAnsi_shared_heap, script_escapes::Ucs2ToAnsi, SharedHeap);
BENCHMARK_CAPTURE(BM_ShortText, Ucs2ToAnsi_no_engine, script_escapes::Ucs2ToAnsi, NoEngine);

}  // namespace
}  // namespace quillet
