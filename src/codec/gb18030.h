#pragma once

// GB18030 read into UTF-16, for the guess (the report never writes it): its one- and two-byte
// part as a table and its four-byte part as ranges, both generated from ICU's gb18030
// converter.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillet::codec {

struct Gb18030Data {
  const char16_t* single;   // [byte]: the unit of a byte read on its own
  const std::uint8_t* row;  // [byte]: the byte's row in pairs, 0 unless it can start a pair
  const char16_t* pairs;    // [row * 256 + trail]: the pair's unit, 0 when read apart
  const std::uint32_t (*ranges)[2];  // four-byte index and code point where each run begins
  std::size_t range_count;
};

class Gb18030Decoder {
 public:
  constexpr explicit Gb18030Decoder(const Gb18030Data& data) : data_(data) {}

  // One U+FFFD for each sequence that does not decode, as ICU's converter gives it.
  std::u16string Decode(std::string_view bytes) const;

 private:
  char32_t FourByte(std::uint32_t index) const;

  Gb18030Data data_;
};

extern const Gb18030Decoder kGb18030;

}  // namespace quillet::codec
