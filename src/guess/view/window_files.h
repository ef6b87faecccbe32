#pragma once

// A file opened as the test text, in either window: its bytes as they stand, read as GBK or as
// UTF-8 as the user chose.

#include <string>

#include "codec/charset.h"
#include "text/values.h"

namespace quillet {

struct OpenedText {
  std::string shown;         // UTF-8, what the source box shows and the guess reads
  Text text;                 // the test text a run takes while the box shows the file unchanged
  bool cut_at_zero = false;  // the file held a zero byte, where the text ends
};

// As GBK, the bytes are the test text as they stand (bytes that are not GBK included; the box
// shows them as U+FFFD). As UTF-8, the text is what typing it would give: characters GBK lacks
// become "?". Either way the text ends before a zero byte, as quillet-report's does.
OpenedText TextOfFile(std::string bytes, codec::Charset charset);

// "已打开 name（12345 字节，按 GBK 读）", and that the text ends at a zero byte when it does.
std::string OpenedSummary(const std::string& name, std::size_t size, codec::Charset charset,
                          bool cut_at_zero);

}  // namespace quillet
