#pragma once

// The double-byte code pages (936, 950) as tables read off ICU's own converters once: ICU stays
// the source of every mapping, and a conversion becomes a look-up per character. Private to
// src/platform/.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet::codepage::internal {

class DbcsTables {
 public:
  // Built on first use; null when the tables cannot be read off ICU in the expected shape, in
  // which case the converters themselves are used.
  static const DbcsTables* For(std::uint32_t code_page);

  // Bytes to UTF-16, exactly as the converter with one U+FFFD per sequence it rejects.
  std::u16string Decode(std::string_view bytes) const;
  std::size_t DecodedLength(std::string_view bytes) const;
  // The same into wide, low byte first, up to capacity units; returns the units written and
  // the bytes read.
  std::pair<std::size_t, std::size_t> DecodeInto(std::string_view bytes, unsigned char* wide,
                                                 std::size_t capacity) const;

  // UTF-16 to bytes: a character the code page lacks (an unpaired surrogate, a supplementary
  // character) becomes default_char. offsets, when given, receives for each byte the index of
  // the unit that produced it.
  std::string Encode(std::u16string_view units, char default_char,
                     std::vector<std::int32_t>* offsets = nullptr) const;
  std::size_t EncodedLength(std::u16string_view units) const;
  // The same into output, whole characters up to capacity bytes; returns the bytes written
  // and the units read.
  std::pair<std::size_t, std::size_t> EncodeInto(std::u16string_view units, char default_char,
                                                 char* output, std::size_t capacity) const;

 private:
  static constexpr std::uint16_t kUnmappable = 0xFFFF;

  DbcsTables() = default;
  bool Read(std::uint32_t code_page);

  std::vector<char16_t> single_;        // [byte]: the unit of a byte read on its own
  std::vector<std::uint8_t> lead_;      // [byte]: whether it can start a pair
  std::vector<char16_t> pair_;          // [lead << 8 | trail]: the unit of a pair read together
  std::vector<std::uint8_t> together_;  // [lead << 8 | trail]: whether the two are read together
  std::vector<std::uint16_t> encoded_;  // [unit]: a byte, lead << 8 | trail, or kUnmappable
  std::vector<std::uint8_t> length_;    // [unit]: its bytes (1 or 2); 0 for a surrogate
};

}  // namespace quillet::codepage::internal
