/*
 * Converts between Windows-1252 bytes and UTF-16 through one 256-entry table, one byte to one unit
 * each way, so output and input lengths match.
 */
#include "codec/windows1252.h"

namespace quillet::codec {

std::u16string DecodeWindows1252(std::string_view bytes) {
  std::u16string units(bytes.size(), u'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The cast to unsigned char keeps bytes above 7F from indexing below the table's start.
    units[i] = kWindows1252[static_cast<unsigned char>(bytes[i])];
  }
  return units;
}

std::optional<std::string> EncodeWindows1252(std::u16string_view units) {
  std::string bytes(units.size(), '\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    // Only 80 to 9F hold characters other than their own numbers.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF && kWindows1252[u] == u)) {
      bytes[i] = static_cast<char>(u);
      continue;
    }
    bool found = false;
    // The scan covers 80 to 9F only, so the first match wins, and a unit that none of them holds
    // leaves the whole text unencodable.
    for (unsigned b = 0x80; b < 0xA0 && !found; ++b) {
      if (kWindows1252[b] == u) {
        bytes[i] = static_cast<char>(b);
        found = true;
      }
    }
    if (!found) return std::nullopt;
  }
  return bytes;
}

}  // namespace quillet::codec
