/*
 * Sorts GBK bytes into characters and kinds for the score. GbkCharAt reads one byte below 0x80 or
 * a lead byte with its trail, and hands each pair to DoubleByteKind. DoubleByteKind sorts codes by
 * GBK region: the GB2312 Han rows, the GBK/3 and GBK/4 extensions, and the user-defined areas. It
 * sends rows A1 and A3 to their own tables. GbkCodeOf and GbkCharacter convert between Basic
 * Multilingual Plane characters and GBK codes through the shared codec table, with 0 meaning no
 * mapping.
 */
#include "guess/gbk_chars.h"

#include <optional>

#include "codec/dbcs_table.h"
#include "codec/utf16.h"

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
  // Trails below 0x40, 0x7F and 0xFF lie outside every GBK range, whatever the lead.
  if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return CharKind::kInvalid;
  const bool upper = trail >= 0xA1;  // the GB2312 half of a row
  if (lead >= 0xB0 && lead <= 0xF7 && upper) {
    // Row D7 of the GB2312 Han rows ends at F9, so D7FA to D7FE are unassigned.
    return lead == 0xD7 && trail >= 0xFA ? CharKind::kInvalid : CharKind::kHan;
  }
  // The tests below run in order, so each sees only the codes that the ones above let through.
  if (lead <= 0xA0) return CharKind::kHan;                   // GBK/3
  if (lead >= 0xAA && !upper) return CharKind::kHan;         // GBK/4
  if (lead <= 0xA7 && !upper) return CharKind::kPrivateUse;  // user-defined area 3
  // Reached by AA to AF with an upper trail and by F8 to FE with an upper trail, since the lower
  // halves were taken as GBK/4 above.
  if ((lead >= 0xAA && lead <= 0xAF) || lead >= 0xF8) return CharKind::kPrivateUse;
  // Only leads A1 to A9 get this far.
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

}  // namespace

std::uint16_t GbkCodeOf(char32_t character) {
  // Code points past the plane and surrogates have no single UTF-16 unit to look up, so both give
  // 0.
  if (character >= 0x10000 || codec::IsSurrogate(character)) return 0;
  const std::uint16_t code = codec::kGbkTable.Code(static_cast<char16_t>(character));
  return code == codec::DbcsTable::kUnmappable ? 0 : code;
}

char32_t GbkCharacter(std::uint16_t code) {
  const std::optional<char16_t> unit =
      codec::kGbkTable.Pair(static_cast<unsigned char>(code >> 8), code & 0xFF);
  // A pair the table lacks and one it decodes to U+FFFD both come out as 0.
  return unit && *unit != codec::kReplacementCharacter ? *unit : 0;
}

GbkChar GbkCharAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // A byte below 0x80 is its own character, and its code is the byte itself.
  if (lead < 0x80) return {lead, 1, AsciiKind(lead)};
  if (lead == 0x80) return {lead, 1, CharKind::kSymbol};  // the euro sign
  if (lead == 0xFF) return {lead, 1, CharKind::kPrivateUse};
  // A lead byte at the text's end has no trail to pair with.
  if (at + 1 == text.size()) return {lead, 1, CharKind::kInvalid};
  const auto trail = static_cast<unsigned char>(text[at + 1]);
  const CharKind kind = DoubleByteKind(lead, trail);
  // Only a trail that can never be part of a pair is left for the next call. An unassigned code
  // with a usable trail still takes two bytes: D7FA gives size 2 and kind kInvalid.
  if (kind == CharKind::kInvalid && (trail < 0x40 || trail == 0x7F || trail == 0xFF)) {
    return {lead, 1, CharKind::kInvalid};  // the trail is a character of its own
  }
  return {static_cast<std::uint16_t>(lead << 8 | trail), 2, kind};
}

}  // namespace quillet
