#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/standard_streams.h"

namespace quillet {

void SetUpStandardStreams() {
#ifdef SIGPIPE  // not under Node
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

struct StandardOutput::System {
  int descriptor;
};

StandardOutput::StandardOutput(Stream stream, bool buffered)
    : system_(std::make_unique<System>(System{stream == Stream::kOutput ? 1 : 2})),
      buffered_(buffered) {}

StandardOutput::~StandardOutput() = default;

// A terminal reads the bytes in its own encoding, as it does every program's.
void StandardOutput::SetText(OutputText /*text*/) {}

bool StandardOutput::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(system_->descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      reader_gone_ = errno == EPIPE;
      failure_ = std::strerror(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace quillet
