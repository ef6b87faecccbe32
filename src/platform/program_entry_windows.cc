#include <string>
#include <string_view>
#include <vector>

#include "codec/encoder.h"
#include "platform/program_entry.h"

// Windows hands a program its command line in UTF-16 (wmain, linked with -municode); main's
// arguments would be in the ANSI code page, which loses what it lacks.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> utf8;
  utf8.reserve(argc > 0 ? static_cast<std::size_t>(argc) : 0);
  for (int i = 1; i < argc; ++i) {
    utf8.push_back(quillet::codec::EncoderFor(quillet::codec::Charset::kUtf8)
                       ->Encode(reinterpret_cast<const char16_t*>(argv[i])));
  }
  const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
  return quillet::ProgramMain(arguments);
}
