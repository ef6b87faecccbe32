#include "guess/gbk_chars.h"

#include <string>
#include <vector>

#include "platform/edge_encoding.h"

namespace quillet {
namespace {

CharKind AsciiKind(unsigned char c) {
  if (c == '\r' || c == '\n') return CharKind::kLineBreak;
  if (c == ' ' || c == '\t') return CharKind::kSpace;
  if (c < 0x20 || c == 0x7F) return CharKind::kControl;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return CharKind::kLetter;
  if (c >= '0' && c <= '9') return CharKind::kDigit;
  switch (c) {
    case ',':
    case '.':
    case '!':
    case '?':
    case ';':
    case ':':
    case '\'':
    case '"':
    case '(':
    case ')':
    case '-':
      return CharKind::kPunctuation;
    default:
      return CharKind::kSymbol;
  }
}

// Row A1: the ideographic space, then punctuation and symbols.
CharKind RowA1Kind(unsigned trail) {
  if (trail == 0xA1) return CharKind::kSpace;
  if (trail <= 0xA4 || trail == 0xAA || trail == 0xAB || (trail >= 0xAD && trail <= 0xBF)) {
    return CharKind::kCjkPunctuation;
  }
  return CharKind::kSymbol;
}

// Row A3: full-width forms of ASCII.
CharKind RowA3Kind(unsigned trail) {
  switch (trail) {
    case 0xA1:
    case 0xA8:
    case 0xA9:
    case 0xAC:
    case 0xAE:
    case 0xBA:
    case 0xBB:
    case 0xBF:
      return CharKind::kCjkPunctuation;  // ！（），．：；？
    default:
      break;
  }
  if ((trail >= 0xB0 && trail <= 0xB9) || (trail >= 0xC1 && trail <= 0xDA) ||
      (trail >= 0xE1 && trail <= 0xFA)) {
    return CharKind::kFullWidth;
  }
  return CharKind::kSymbol;
}

CharKind DoubleByteKind(unsigned lead, unsigned trail) {
  if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return CharKind::kInvalid;
  const bool upper = trail >= 0xA1;  // the GB2312 half of a row
  if (lead >= 0xB0 && lead <= 0xF7 && upper) {
    return lead == 0xD7 && trail >= 0xFA ? CharKind::kInvalid : CharKind::kHan;
  }
  if (lead <= 0xA0) return CharKind::kHan;                   // GBK/3
  if (lead >= 0xAA && !upper) return CharKind::kHan;         // GBK/4
  if (lead <= 0xA7 && !upper) return CharKind::kPrivateUse;  // user-defined area 3
  if ((lead >= 0xAA && lead <= 0xAF) || lead >= 0xF8) return CharKind::kPrivateUse;
  switch (lead) {
    case 0xA1:
      return RowA1Kind(trail);
    case 0xA2:
      return CharKind::kSymbol;  // numerals
    case 0xA3:
      return RowA3Kind(trail);
    default:
      return CharKind::kForeign;  // A4 to A9: kana, Greek, Cyrillic, pinyin, boxes
  }
}

// Every character of the plane encoded in one call: each comes out as "?" (GBK lacks it), one
// byte, or a lead byte and its trail, so the output splits back into characters in order.
std::vector<std::uint16_t> BuildGbkCodes() {
  std::vector<std::uint16_t> codes(0x10000, 0);
  std::u16string all;
  for (char32_t c = 0x80; c < 0x10000; ++c) {
    if (c < 0xD800 || c > 0xDFFF) all += static_cast<char16_t>(c);
  }
  const Text gbk = GbkFromUtf16(all);
  const std::string_view bytes = gbk.View();
  std::size_t at = 0;
  for (const char16_t c : all) {
    if (at >= bytes.size()) break;
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead >= 0x81 && lead <= 0xFE && at + 1 < bytes.size()) {
      codes[c] = static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(bytes[at + 1]));
      at += 2;
    } else {
      if (lead != '?') codes[c] = lead;
      at += 1;
    }
  }
  for (char32_t c = 1; c < 0x80; ++c) codes[c] = static_cast<std::uint16_t>(c);
  return codes;
}

}  // namespace

std::uint16_t GbkCodeOf(char32_t character) {
  static const std::vector<std::uint16_t> codes = BuildGbkCodes();
  return character < codes.size() ? codes[character] : 0;
}

char32_t GbkCharacter(std::uint16_t code) {
  // Read off the table above: each character GBK has, at its code.
  static const std::vector<char16_t> characters = [] {
    std::vector<char16_t> table(0x10000, 0);
    for (char32_t c = 0x80; c < 0x10000; ++c) {
      const std::uint16_t at = GbkCodeOf(c);
      if (at > 0xFF && table[at] == 0) table[at] = static_cast<char16_t>(c);
    }
    return table;
  }();
  return characters[code];
}

GbkChar GbkCharAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, AsciiKind(lead)};
  if (lead == 0x80) return {lead, 1, CharKind::kSymbol};  // the euro sign
  if (lead == 0xFF) return {lead, 1, CharKind::kPrivateUse};
  if (at + 1 == text.size()) return {lead, 1, CharKind::kInvalid};
  const auto trail = static_cast<unsigned char>(text[at + 1]);
  const CharKind kind = DoubleByteKind(lead, trail);
  if (kind == CharKind::kInvalid && (trail < 0x40 || trail == 0x7F || trail == 0xFF)) {
    return {lead, 1, CharKind::kInvalid};  // the trail is a character of its own
  }
  return {static_cast<std::uint16_t>(lead << 8 | trail), 2, kind};
}

}  // namespace quillet
