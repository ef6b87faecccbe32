#include "platform/script_control.h"

#include <duktape.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "codec/utf16.h"
#include "codec/utf8.h"
#include "text/fatal.h"

namespace quillet::script_control {
namespace {

// Duktape's extended UTF-8 back to units: a code point above U+FFFF becomes its surrogate
// pair, one past U+10FFFF or a malformed byte becomes U+FFFD.
std::u16string Utf16FromDuktape(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int length = 1;
    std::uint32_t code_point = lead;
    if (lead >= 0x80) {
      // Extended UTF-8 allows leads up to FE (seven bytes).
      length = lead >= 0xFE   ? 7
               : lead >= 0xFC ? 6
               : lead >= 0xF8 ? 5
               : lead >= 0xF0 ? 4
               : lead >= 0xE0 ? 3
               : lead >= 0xC0 ? 2
                              : 0;
      if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size()) {
        units += static_cast<char16_t>(codec::kReplacementCharacter);
        ++i;
        continue;
      }
      code_point = length == 7 ? 0 : lead & (0x7F >> length);
      bool malformed = false;
      for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
        malformed |= (next & 0xC0) != 0x80;
        code_point = (code_point << 6) | (next & 0x3F);
      }
      if (malformed) {
        units += static_cast<char16_t>(codec::kReplacementCharacter);
        ++i;
        continue;
      }
    }
    codec::AppendUtf16(units, code_point);
    i += static_cast<std::size_t>(length);
  }
  return units;
}

// Every block carries its size in front, so that the heap's total can be kept to its limit.
// Small blocks come from chunks that live as long as the heap: a heap makes hundreds of small
// objects as it starts and frees them all when it is destroyed, which malloc and free made a
// fifth of a short call's cost.
struct Allowance {
  std::size_t used = 0;
  std::size_t limit = 0;
  std::vector<unsigned char*> chunks;
  unsigned char* next = nullptr;  // free room in the newest chunk
  std::size_t left = 0;

  Allowance() = default;
  Allowance(const Allowance&) = delete;
  Allowance& operator=(const Allowance&) = delete;
  ~Allowance() {
    for (unsigned char* chunk : chunks) std::free(chunk);
  }
};
constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::size_t kSmallBlock = 256;
constexpr std::size_t kChunk = 64 << 10;
constexpr std::size_t kMaxChunks = 64;  // past this small blocks too go to malloc
constexpr std::size_t kFromChunk = std::size_t{1} << (8 * sizeof(std::size_t) - 1);

unsigned char* FromChunk(Allowance& allowance, std::size_t size) {
  const std::size_t need = (size + kHeader + kHeader - 1) / kHeader * kHeader;
  if (allowance.left < need) {
    if (allowance.chunks.size() >= kMaxChunks) return nullptr;
    auto* chunk = static_cast<unsigned char*>(std::malloc(kChunk));
    if (chunk == nullptr) return nullptr;
    allowance.chunks.push_back(chunk);
    allowance.next = chunk;
    allowance.left = kChunk;
  }
  unsigned char* block = allowance.next;
  allowance.next += need;
  allowance.left -= need;
  return block;
}

std::size_t SizeOf(const unsigned char* block) {
  std::size_t size;
  std::memcpy(&size, block, sizeof size);
  return size;
}

void* Allocate(void* udata, duk_size_t size) {
  auto* allowance = static_cast<Allowance*>(udata);
  if (size > allowance->limit - allowance->used) return nullptr;
  std::size_t header = size;
  unsigned char* block = size <= kSmallBlock ? FromChunk(*allowance, size) : nullptr;
  if (block != nullptr) {
    header |= kFromChunk;
  } else {
    block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (block == nullptr) return nullptr;
  }
  std::memcpy(block, &header, sizeof header);
  allowance->used += size;
  return block + kHeader;
}

void Free(void* udata, void* pointer) {
  if (pointer == nullptr) return;
  auto* block = static_cast<unsigned char*>(pointer) - kHeader;
  const std::size_t header = SizeOf(block);
  static_cast<Allowance*>(udata)->used -= header & ~kFromChunk;
  if ((header & kFromChunk) == 0) std::free(block);  // a chunk's room goes with the heap
}

void* Reallocate(void* udata, void* pointer, duk_size_t size) {
  if (pointer == nullptr) return Allocate(udata, size);
  if (size == 0) {
    Free(udata, pointer);
    return nullptr;
  }
  auto* allowance = static_cast<Allowance*>(udata);
  auto* block = static_cast<unsigned char*>(pointer) - kHeader;
  const std::size_t header = SizeOf(block);
  const std::size_t old_size = header & ~kFromChunk;
  if (size > old_size && size - old_size > allowance->limit - allowance->used) return nullptr;
  if ((header & kFromChunk) != 0) {
    void* moved = Allocate(udata, size);
    if (moved == nullptr) return nullptr;
    std::memcpy(moved, pointer, std::min<std::size_t>(old_size, size));
    Free(udata, pointer);
    return moved;
  }
  auto* moved = static_cast<unsigned char*>(std::realloc(block, size + kHeader));
  if (moved == nullptr) return nullptr;
  std::memcpy(moved, &size, sizeof size);
  allowance->used = allowance->used - old_size + size;
  return moved + kHeader;
}

// Every engine call runs inside a protected call, where running out of memory is an error
// like any other; a fatal error would be a fault of the engine itself.
void StopOnFatalError(void* /*udata*/, const char* message) {
  FatalError(std::string("script engine: ") + (message != nullptr ? message : "fatal error"));
}

struct Statement {
  std::string_view source;
};

duk_ret_t CompileAndRun(duk_context* context, void* udata) {
  const auto* statement = static_cast<const Statement*>(udata);
  duk_compile_lstring(context, 0, statement->source.data(), statement->source.size());
  duk_call(context, 0);
  return 0;
}

struct Call {
  std::string_view procedure;
  std::string result;
};

duk_ret_t CallGlobal(duk_context* context, void* udata) {
  auto* call = static_cast<Call*>(udata);
  duk_push_global_object(context);
  duk_get_prop_lstring(context, -1, call->procedure.data(), call->procedure.size());
  if (!duk_is_callable(context, -1)) return DUK_RET_TYPE_ERROR;
  duk_call(context, 0);
  duk_size_t length = 0;
  const char* bytes = duk_to_lstring(context, -1, &length);
  call->result.assign(bytes, length);
  return 0;
}

}  // namespace

void CoInitialize() {}
void CoUninitialize() {}

struct ScriptControl::Engine {
  Allowance allowance;
  duk_context* context = nullptr;
  bool language_set = false;

  ~Engine() {
    if (context != nullptr) duk_destroy_heap(context);
  }
};

ScriptControl::ScriptControl() = default;
ScriptControl::ScriptControl(ScriptControl&&) noexcept = default;
ScriptControl& ScriptControl::operator=(ScriptControl&&) noexcept = default;
ScriptControl::~ScriptControl() = default;

ScriptControl ScriptControl::Create(std::u16string_view prog_id, std::size_t memory_limit) {
  ScriptControl control;
  if (prog_id != u"ScriptControl" && prog_id != u"MSScriptControl.ScriptControl") return control;
  auto engine = std::make_unique<Engine>();
  engine->allowance.limit = memory_limit;
  engine->context =
      duk_create_heap(Allocate, Reallocate, Free, &engine->allowance, StopOnFatalError);
  if (engine->context != nullptr) control.engine_ = std::move(engine);
  return control;
}

bool ScriptControl::PutLanguage(std::u16string_view language) {
  if (IsEmpty() || (language != u"JScript" && language != u"JavaScript")) return false;
  engine_->language_set = true;
  return true;
}

bool ScriptControl::ExecuteStatement(std::u16string_view statement) {
  if (IsEmpty() || !engine_->language_set) return false;
  // Each unit on its own, surrogates included (CESU-8): Duktape then holds the same code units
  // that the script sees in JScript.
  const std::string source = codec::Cesu8FromUtf16(statement);
  Statement call{source};
  const bool ran = duk_safe_call(engine_->context, CompileAndRun, &call, 0, 1) == DUK_EXEC_SUCCESS;
  duk_pop(engine_->context);
  return ran;
}

bool ScriptControl::Run(std::u16string_view procedure, std::u16string& result) {
  if (IsEmpty() || !engine_->language_set) return false;
  const std::string name = codec::Cesu8FromUtf16(procedure);
  Call call{name, {}};
  const bool ran = duk_safe_call(engine_->context, CallGlobal, &call, 0, 1) == DUK_EXEC_SUCCESS;
  duk_pop(engine_->context);
  if (ran) result = Utf16FromDuktape(call.result);
  return ran;
}

void ScriptControl::Release() { engine_.reset(); }

}  // namespace quillet::script_control
