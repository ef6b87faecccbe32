/*
 * Turns a file's bytes into what a run needs, the UTF-8 text the box shows and the GBK test text,
 * both ending before the first zero byte.
 */
#include "guess/view/window_files.h"

#include "codec/decoder.h"
#include "platform/edge_encoding.h"

namespace quillet {

OpenedText TextOfFile(std::string bytes, codec::Charset charset) {
  OpenedText opened;
  // The cut comes before either reading: bytes "ab", zero, "cd" become "ab" with cut_at_zero set.
  if (const std::size_t zero = bytes.find('\0'); zero != std::string::npos) {
    bytes.resize(zero);
    opened.cut_at_zero = true;
  }
  if (charset == codec::Charset::kGbk) {
    opened.text = Text(std::move(bytes));
    opened.shown = Utf8FromGbk(opened.text);
  } else {
    opened.shown = codec::DecoderFor(codec::Charset::kUtf8).DecodeToUtf8(bytes);
    opened.text = GbkFromUtf8(opened.shown);
  }
  return opened;
}

std::string OpenedSummary(const std::string& name, std::size_t size, codec::Charset charset,
                          bool cut_at_zero) {
  std::string summary = "已打开 " + name + "（" + std::to_string(size) + " 字节，按 " +
                        (charset == codec::Charset::kGbk ? "GBK" : "UTF-8") + " 读）";
  if (cut_at_zero) summary += "；文本到第一个零字节为止";
  return summary;
}

}  // namespace quillet
