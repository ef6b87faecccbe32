/*
 * Reads the running program's path from the /proc/self/exe link. The result is empty when the read
 * fails or fills the whole 4096-byte buffer.
 */
#include "platform/program_path.h"

#include <unistd.h>

namespace quillet {

std::string ProgramPath() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(length));
  return path;
}

}  // namespace quillet
