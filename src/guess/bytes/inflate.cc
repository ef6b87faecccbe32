#include "guess/bytes/inflate.h"

#include <zlib.h>

#include <algorithm>

namespace quillet {
namespace {

// window_bits as zlib takes them: 16 + 15 for gzip, 15 for zlib, -15 for raw deflate.
std::optional<std::string> InflateWith(std::string_view bytes, int window_bits, std::size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, window_bits) != Z_OK) return std::nullopt;
  std::string out;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  int status = Z_OK;
  while (status == Z_OK) {
    const std::size_t room =
        std::min<std::size_t>(std::max<std::size_t>(out.size(), 4096), limit + 1 - out.size());
    if (room == 0) break;
    const std::size_t before = out.size();
    out.resize(before + room);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
    stream.avail_out = static_cast<uInt>(room);
    status = inflate(&stream, Z_NO_FLUSH);
    out.resize(before + room - stream.avail_out);
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // the stream was cut short
  }
  const bool whole = status == Z_STREAM_END && stream.avail_in == 0 && out.size() <= limit;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

}  // namespace

std::optional<Inflated> Inflate(std::string_view bytes, std::size_t limit) {
  if (bytes.size() < 2) return std::nullopt;
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  const auto b1 = static_cast<unsigned char>(bytes[1]);
  if (b0 == 0x1F && b1 == 0x8B) {
    if (auto out = InflateWith(bytes, 16 + MAX_WBITS, limit))
      return Inflated{kGzip, std::move(*out)};
    return std::nullopt;
  }
  // zlib's header: deflate with a window of at most 32 KiB, a check that divides by 31.
  if ((b0 & 0x0F) == 8 && (b0 >> 4) <= 7 && (b0 * 256 + b1) % 31 == 0) {
    if (auto out = InflateWith(bytes, MAX_WBITS, limit)) return Inflated{kZlib, std::move(*out)};
  }
  // Raw deflate has no header: only a stream that ends exactly where the bytes do, and gives
  // something, counts.
  if (auto out = InflateWith(bytes, -MAX_WBITS, limit); out && !out->empty()) {
    return Inflated{kDeflate, std::move(*out)};
  }
  return std::nullopt;
}

}  // namespace quillet
