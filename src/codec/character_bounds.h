#pragma once

// Where characters begin and end in bytes, for cutting a text short without cutting one.

#include <cstddef>
#include <string_view>

#include "codec/lead_byte.h"

namespace quillet::codec {

// The longest start of GBK or BIG5 bytes, at most max_bytes long, that cuts no two-byte
// character.
constexpr std::size_t DoubleBytePrefix(std::string_view bytes, std::size_t max_bytes) {
  const std::size_t limit = max_bytes < bytes.size() ? max_bytes : bytes.size();
  std::size_t end = 0;
  while (end < limit) {
    const std::size_t next = end + (IsLeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1);
    if (next > limit) break;
    end = next;
  }
  return end;
}

// The longest start of UTF-8, at most max_bytes long, that cuts no sequence.
constexpr std::size_t Utf8Prefix(std::string_view utf8, std::size_t max_bytes) {
  if (max_bytes >= utf8.size()) return utf8.size();
  std::size_t end = max_bytes;
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
  return end;
}

// How many characters UTF-8 holds: its bytes that begin a sequence.
constexpr std::size_t Utf8CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace quillet::codec
