#include "codec/dbcs_table.h"

#include <cstring>

#include "codec/ascii.h"
#include "codec/utf16.h"

namespace quillet::codec {
namespace {

// Writes units as char16_t or as bytes low byte first, for the two ways decoding delivers.
struct UnitSink {
  char16_t* units;
  void operator()(std::size_t at, char16_t unit) const { units[at] = unit; }
};
struct ByteSink {
  unsigned char* wide;
  void operator()(std::size_t at, char16_t unit) const { StoreUnit(wide, at, unit); }
};

template <typename Sink>
Converted DecodeWith(const DbcsData& data, std::string_view bytes, std::size_t capacity, Sink put) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t at = 0;
  std::size_t written = 0;
  while (at < n && written < capacity) {
    if (at + 8 <= n && written + 8 <= capacity && IsAsciiWord(p + at)) {
      for (std::size_t k = 0; k < 8; ++k) put(written + k, p[at + k]);
      at += 8;
      written += 8;
      continue;
    }
    const unsigned char b = p[at];
    char16_t unit = data.single[b];
    std::size_t read = 1;
    if (const unsigned row = data.row[b]; row != 0 && at + 1 < n) {
      if (const char16_t together = data.pairs[(row - 1) * 256 + p[at + 1]]; together != 0) {
        unit = together;
        read = 2;
      }
    }
    put(written++, unit);
    at += read;
  }
  return {written, at};
}

}  // namespace

std::u16string DbcsTable::Decode(std::string_view bytes) const {
  std::u16string units(bytes.size(), u'\0');
  units.resize(DecodeWith(data_, bytes, units.size(), UnitSink{units.data()}).written);
  return units;
}

Converted DbcsTable::DecodeInto(std::string_view bytes, unsigned char* wide,
                                std::size_t capacity) const {
  return DecodeWith(data_, bytes, capacity, ByteSink{wide});
}

std::size_t DbcsTable::DecodedLength(std::string_view bytes) const {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t count = 0;
  for (std::size_t at = 0; at < n; ++count) {
    if (at + 8 <= n && IsAsciiWord(p + at)) {
      at += 8;
      count += 7;
      continue;
    }
    const unsigned char b = p[at];
    at += data_.row[b] != 0 && at + 1 < n && data_.pairs[(data_.row[b] - 1) * 256 + p[at + 1]] != 0
              ? 2
              : 1;
  }
  return count;
}

namespace {

// The code of the character at units[k] and how many units it takes; kUnmappable for a
// surrogate, paired or not, which these code pages lack.
inline std::uint16_t CodeAt(const DbcsTable& table, std::u16string_view units, std::size_t k,
                            std::size_t& read) {
  const char16_t unit = units[k];
  read = 1;
  if (!IsSurrogate(unit)) return table.Code(unit);
  if (IsLeadSurrogate(unit) && k + 1 < units.size() && IsTrailSurrogate(units[k + 1])) read = 2;
  return DbcsTable::kUnmappable;
}

}  // namespace

Converted DbcsTable::EncodeInto(std::u16string_view units, char default_char, char* out,
                                std::size_t capacity) const {
  std::size_t written = 0;
  std::size_t k = 0;
  while (k < units.size()) {
    if (units[k] < 0x80) {  // ASCII stays as it is
      if (written == capacity) break;
      out[written++] = static_cast<char>(units[k++]);
      continue;
    }
    std::size_t read;
    const std::uint16_t code = CodeAt(*this, units, k, read);
    if (code > 0xFF && code != kUnmappable) {
      if (written + 2 > capacity) break;
      out[written++] = static_cast<char>(code >> 8);
      out[written++] = static_cast<char>(code & 0xFF);
    } else {
      if (written + 1 > capacity) break;
      out[written++] = code == kUnmappable ? default_char : static_cast<char>(code);
    }
    k += read;
  }
  return {written, k};
}

std::string DbcsTable::Encode(std::u16string_view units, char default_char) const {
  std::string bytes(2 * units.size(), '\0');
  bytes.resize(EncodeInto(units, default_char, bytes.data(), bytes.size()).written);
  return bytes;
}

std::size_t DbcsTable::EncodedLength(std::u16string_view units) const {
  std::size_t count = 0;
  for (std::size_t k = 0; k < units.size();) {
    std::size_t read;
    const std::uint16_t code = CodeAt(*this, units, k, read);
    count += code > 0xFF && code != kUnmappable ? 2 : 1;
    k += read;
  }
  return count;
}

}  // namespace quillet::codec
