#include <emscripten.h>

#include "platform/message_languages.h"

namespace {

// The host's environment variable, which Node holds and the program's own environment does not.
// Writes the value into buffer as far as it fits and returns its length in bytes; -1 when it
// is not set.
// clang-format off
EM_JS(int, NodeEnvironmentVariable, (const char* name, char* buffer, int size), {
  if (typeof process !== 'object' || !process.env) return -1;
  const value = process.env[UTF8ToString(name)];
  if (value === undefined) return -1;
  stringToUTF8(value, buffer, size);
  return lengthBytesUTF8(value);
});
// clang-format on

}  // namespace

namespace quillet {

std::vector<std::string> MessageLanguages() {
  return LanguagesOfEnvironment([](std::string_view name) -> std::optional<std::string> {
    const std::string key(name);
    std::string value(256, '\0');
    const int length =
        NodeEnvironmentVariable(key.c_str(), value.data(), static_cast<int>(value.size()));
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) >= value.size()) return std::string();  // no language
    value.resize(static_cast<std::size_t>(length));
    return value;
  });
}

}  // namespace quillet
