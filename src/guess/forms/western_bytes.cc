/*
 * Defines a decoding form that writes a text back as the Windows-1252 bytes its characters stand
 * for, offering those bytes as one whole piece when every character has such a byte.
 */
#include "guess/forms/western_bytes.h"

#include <algorithm>

#include "codec/utf16.h"
#include "codec/utf8.h"
#include "codec/windows1252.h"

namespace quillet {
namespace {

void FindWesternBytes(std::string_view text, const GuessContext&, const GuessLimits&,
                      Pieces& pieces) {
  const std::u16string units = codec::Utf16FromUtf8(text);
  // A text with no unit at or above 0x80 would come back as itself, so it yields nothing.
  if (std::none_of(units.begin(), units.end(), [](char16_t u) { return u >= 0x80; })) return;
  // When any character has no Windows-1252 byte the result is empty and pieces is left as it was.
  if (std::optional<std::string> bytes = codec::EncodeWindows1252(units)) {
    AddWhole(text, std::move(*bytes), pieces);
  }
}

// Bytes a page showed as Latin-1 were UTF-8 or a Chinese code page's.
constexpr Charsets kBehindLatin1 =
    Bit(Charset::kUtf8) | Bit(Charset::kGbk) | Bit(Charset::kBig5) | Bit(Charset::kGb18030);

}  // namespace

constexpr Form kWesternBytesForm = {"西文乱码还原", std::nullopt, Yields::kBytes, FindWesternBytes,
                                    kBehindLatin1};

}  // namespace quillet
