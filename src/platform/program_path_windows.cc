#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <string>

#include "codec/encoder.h"
#include "platform/program_path.h"

namespace quillet {

// Windows' own form of the path (C:\Program Files\Quillet\quillet.exe), in UTF-8 whatever the
// ANSI code page: a folder named in Chinese is found on any system.
std::string ProgramPath() {
  std::u16string path(MAX_PATH, u'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, reinterpret_cast<wchar_t*>(path.data()),
                                            static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return codec::EncoderFor(codec::Charset::kUtf8)->Encode(path);
    }
    if (path.size() >= 32768) return {};  // past the longest path Windows has
    path.resize(path.size() * 2);
  }
}

}  // namespace quillet
