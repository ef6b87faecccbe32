#include "cli/text_output.h"

#include <string>

#include "platform/edge_encoding.h"

namespace quillet {

void StreamWindow::ShowMessageBox(const Text& text, const Text& /*title*/) {
  Write(text, errors_);
  std::fputc('\n', errors_);
  showed_message_ = true;
}

void StreamWindow::Write(const Text& text, std::FILE* stream) const {
  if (encoding_ == codec::Charset::kGbk) {
    std::fwrite(text.View().data(), 1, text.View().size(), stream);
  } else {
    const std::string utf8 = Utf8FromGbk(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
  }
}

}  // namespace quillet
