#include <emscripten.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/program_entry.h"

namespace {

// Node hands the program its arguments decoded as UTF-8, bytes that are not UTF-8 as U+FFFD;
// on Linux the bytes as given are in /proc/self/cmdline. The last count of them, each ended by
// a zero byte, into buffer as far as it fits; returns their length in bytes, or -1 when they
// cannot be had or are not the arguments Node decoded.
// clang-format off
EM_JS(int, HostArgumentBytes, (int count, char* buffer, int size), {
  let bytes;
  try {
    bytes = require('fs').readFileSync('/proc/self/cmdline');
  } catch (e) {
    return -1;
  }
  const entries = [];
  for (let start = 0, k = 0; k < bytes.length; ++k) {
    if (bytes[k] === 0) {
      entries.push(bytes.subarray(start, k + 1));
      start = k + 1;
    }
  }
  const decoded = process.argv.slice(process.argv.length - count);
  const given = entries.slice(entries.length - count);
  if (given.length !== count || decoded.length !== count) return -1;
  for (let k = 0; k < count; ++k) {
    if (given[k].subarray(0, given[k].length - 1).toString('utf8') !== decoded[k]) return -1;
  }
  const joined = Buffer.concat(given);
  if (joined.length <= size) HEAPU8.set(joined, buffer);
  return joined.length;
});
// clang-format on

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  std::string bytes;
  if (const int length = HostArgumentBytes(argc - 1, nullptr, 0); length > 0) {
    bytes.resize(static_cast<std::size_t>(length));
    if (HostArgumentBytes(argc - 1, bytes.data(), length) == length) {
      arguments.clear();
      for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos) break;
        arguments.emplace_back(bytes.data() + start, end - start);
        start = end + 1;
      }
    }
  }
  return quillet::ProgramMain(arguments);
}
