#include <emscripten.h>

#include "platform/program_path.h"

namespace {

// Node runs the script its first argument names; /proc/self/exe would be Node. Writes the path
// into buffer as far as it fits and returns its length in bytes.
// clang-format off
EM_JS(int, NodeScriptPath, (char* buffer, int size), {
  if (typeof process !== 'object' || !process.argv || process.argv.length < 2) return 0;
  const path = require('path').resolve(process.argv[1]);
  stringToUTF8(path, buffer, size);
  return lengthBytesUTF8(path);
});
// clang-format on

}  // namespace

namespace quillet {

std::string ProgramPath() {
  std::string path(4096, '\0');
  const int length = NodeScriptPath(path.data(), static_cast<int>(path.size()));
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(length));
  return path;
}

}  // namespace quillet
