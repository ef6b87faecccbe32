/*
 * Implements byte-level operations on GBK text that step one character at a time, so that a match,
 * a split or a case change never begins on the trail byte of a two-byte character. The private
 * helpers give the scanning loops their step (CharWidth), their stop at a lone lead byte at the
 * end (IsLoneLead), their compare (MatchesAt) and their test for ASCII and full-width spaces
 * (SpaceWidth). Positions are 1-based. Positions or counts out of range give an empty text, 0 or
 * -1 rather than an error.
 */
#include "text/text_operations.h"

#include <cstring>
#include <string_view>

#include "codec/hex_digits.h"

namespace quillet {
namespace {

constexpr unsigned char kFullWidthLead = 0xA1;  // A1 A1 is the full-width space

// The number of bytes the character at index takes: 2 for a lead byte with a byte after it.
// A lone lead byte at the end reports 1; callers that treat it specially check IsLoneLead.
std::size_t CharWidth(std::string_view bytes, std::size_t index) {
  // For example, a lead byte with any byte after it gives 2, but the same lead byte as the last
  // byte gives 1, because index + 1 equals the size.
  return IsLeadByte(static_cast<unsigned char>(bytes[index])) && index + 1 < bytes.size() ? 2 : 1;
}

bool IsLoneLead(std::string_view bytes, std::size_t index) {
  // Only the final byte can be a lone lead, because a lead byte pairs with whatever byte follows
  // it.
  return index + 1 == bytes.size() && IsLeadByte(static_cast<unsigned char>(bytes[index]));
}

bool MatchesAt(std::string_view bytes, std::size_t index, std::string_view pattern) {
  // The subtraction comes first so that index + size cannot overflow; every caller keeps index at
  // or below the size, so the difference does not wrap.
  return bytes.size() - index >= pattern.size() &&
         std::memcmp(bytes.data() + index, pattern.data(), pattern.size()) == 0;
}

// The width of the space character at index (1 or 2), or 0 when no space starts there.
std::size_t SpaceWidth(std::string_view bytes, std::size_t index) {
  if (bytes[index] == ' ') return 1;
  if (static_cast<unsigned char>(bytes[index]) == kFullWidthLead && index + 1 < bytes.size() &&
      static_cast<unsigned char>(bytes[index + 1]) == kFullWidthLead) {
    return 2;
  }
  return 0;
}

}  // namespace

std::int32_t TextLen(const Text& text) { return text.Length(); }

Text TextPrefix(const Text& text, std::int32_t n) {
  // The count is in bytes, and substr clamps it: TextPrefix of a 5-byte text with n = 100 gives
  // all 5 bytes.
  if (n <= 0) return Text();
  return Text(text.View().substr(0, static_cast<std::size_t>(n)));
}

Text TextSlice(const Text& text, std::int32_t pos, std::int32_t n) {
  // Widened to 64 bits so that subtracting 1 from the smallest int32 cannot overflow.
  // TextSlice("abcdef", 2, 3) gives "bcd".
  const std::int64_t p = static_cast<std::int64_t>(pos) - 1;
  if (p < 0 || p >= text.Length() || n <= 0) return Text();
  return Text(text.View().substr(static_cast<std::size_t>(p), static_cast<std::size_t>(n)));
}

std::int32_t TextCodeAt(const Text& text, std::int32_t pos) {
  const std::int64_t p = static_cast<std::int64_t>(pos) - 1;
  if (p < 0 || p >= text.Length()) return 0;
  // The byte is read as signed, so bytes from 0x80 up come back negative: 0xFF gives -1.
  return static_cast<signed char>(text[static_cast<std::size_t>(p)]);
}

Text TextFromCode(std::int32_t code) {
  // Only the low 8 bits are kept: 0x141 gives byte 0x41, and -1 gives 0xFF.
  return Text().AppendByte(static_cast<unsigned char>(code & 0xFF));
}

Text TextHexOf(std::int32_t value) {
  // Negative values are shown as their 32-bit two's complement, so -1 gives "FFFFFFFF", which
  // fills all eight digits. The do-while makes 0 give "0".
  auto bits = static_cast<std::uint32_t>(value);
  char digits[8];
  int count = 0;
  do {
    digits[count++] = codec::kUpperHexDigits[bits & 0xF];
    bits >>= 4;
  } while (bits != 0);
  Text hex;
  while (count > 0) hex.AppendByte(static_cast<unsigned char>(digits[--count]));
  return hex;
}

Text TextFromNumber(std::int16_t value) { return Text(std::to_string(value)); }

std::uint8_t TextParseByte(std::int32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

std::int16_t TextParseShort(const Text& text) {
  // Full-width forms are narrowed first, so that full-width digits and signs read as ASCII.
  const std::string_view bytes = text.View();
  std::string narrow;
  narrow.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t width = CharWidth(bytes, i);
    if (width == 2) {
      const auto first = static_cast<unsigned char>(bytes[i]);
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      // A3 A1 through A3 FE narrow by subtracting 0x80 from the second byte: A3 B1 becomes 0x31,
      // the digit 1.
      if (first == 0xA3 && second >= 0xA1 && second <= 0xFE) {
        narrow += static_cast<char>(second - 0x80);
      } else if (first == 0xA1 && second == 0xA1) {
        narrow += ' ';
      } else if (first == 0xA1 && second == 0xAB) {
        narrow += '~';
      } else if (first == 0xA1 && (second == 0xEE || second == 0xEF)) {
        narrow += '*';
      } else {
        // Any other two-byte character is kept as it is, and the digit loop below stops at it.
        narrow.append(bytes.substr(i, 2));
      }
    } else {
      narrow += bytes[i];
    }
    i += width;
  }

  std::size_t i = 0;
  while (i < narrow.size() && std::strchr(" \t\n\v\f\r", narrow[i]) != nullptr) ++i;
  bool negative = false;
  // Only one sign is read, so "+-5" gives 0.
  if (i < narrow.size() && (narrow[i] == '+' || narrow[i] == '-')) negative = narrow[i++] == '-';
  std::uint32_t value = 0;  // unsigned: the 32-bit accumulation wraps without overflow checks
  for (; i < narrow.size() && narrow[i] >= '0' && narrow[i] <= '9'; ++i) {
    // The loop stops at the first non-digit: "12ab" gives 12, and text with no digits gives 0.
    value = value * 10 + static_cast<std::uint32_t>(narrow[i] - '0');
  }
  if (negative) value = 0u - value;
  // Only the low 16 bits are kept: "70000" gives 4464, and "40000" gives -25536.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

Text TextBlank(std::int32_t n) {
  if (n < 1) return Text();
  return Text(std::string(static_cast<std::size_t>(n), ' '));
}

Text TextUppercase(const Text& text) {
  std::string upper(text.View());
  // The loop steps by character, so the trail byte of a two-byte character is never changed, even
  // when it lies in 'a' to 'z'.
  for (std::size_t i = 0; i < upper.size(); i += CharWidth(upper, i)) {
    if (upper[i] >= 'a' && upper[i] <= 'z') upper[i] = static_cast<char>(upper[i] - 'a' + 'A');
  }
  return Text(std::move(upper));
}

std::int32_t TextSearch(const Text& text, const Text& sub) {
  const std::string_view bytes = text.View();
  const std::string_view pattern = sub.View();
  // An empty pattern is found at 1 in any non-empty text, and is not found in an empty one.
  if (pattern.empty()) return bytes.empty() ? -1 : 1;
  // The loop condition keeps i + pattern.size() at or below the size, so MatchesAt never reads
  // past the end.
  for (std::size_t i = 0; bytes.size() - i >= pattern.size();) {
    if (MatchesAt(bytes, i, pattern)) return static_cast<std::int32_t>(i + 1);
    // The match is checked before this test, so a one-byte pattern equal to the lone lead is still
    // found.
    if (IsLoneLead(bytes, i)) return -1;
    i += CharWidth(bytes, i);
  }
  return -1;
}

Text TextSubstitute(const Text& text, const Text& find, const Text& replacement,
                    std::optional<std::int32_t> count) {
  const std::string_view bytes = text.View();
  const std::string_view pattern = find.View();
  // A count of 0 replaces nothing, and nullopt replaces every match.
  if (bytes.empty() || pattern.empty() || count == 0) return text;
  std::string out;
  out.reserve(bytes.size());
  // The characters between matches are appended a run at a time, from kept on; a match is
  // looked for only where a character begins with the pattern's first byte.
  const char first = pattern.front();
  std::size_t kept = 0;
  std::size_t i = 0;
  while (bytes.size() - i >= pattern.size()) {
    if (bytes[i] == first && MatchesAt(bytes, i, pattern)) {
      out.append(bytes.substr(kept, i - kept));
      out += replacement.View();
      i += pattern.size();
      kept = i;
      // The count goes down with each replacement; at zero the rest is copied unchanged by the
      // append after the loop. "aaa" with "a" and count 2 gives two replacements, then "a".
      if (count && --*count == 0) break;
    } else if (IsLoneLead(bytes, i)) {
      out.append(bytes.substr(kept, i - kept));
      return Text(std::move(out));  // a lone lead byte that the scan reaches is dropped
    } else {
      i += CharWidth(bytes, i);
    }
  }
  // The tail after the last match is copied, including any bytes too few to hold the pattern.
  out.append(bytes.substr(kept));
  return Text(std::move(out));
}

TextList TextSplitBy(const Text& text, const Text& delimiter) {
  TextList pieces;
  const std::string_view bytes = text.View();
  const std::string_view pattern = delimiter.View();
  // An empty text gives an empty list, not a list with one empty piece.
  if (bytes.empty()) return pieces;
  if (pattern.empty()) {
    pieces.Add(text);
    return pieces;
  }
  std::size_t start = 0;
  std::size_t i = 0;
  while (bytes.size() - i >= pattern.size()) {
    if (MatchesAt(bytes, i, pattern)) {
      // Adjacent delimiters give empty pieces: "a,,b" split by "," gives "a", "", "b".
      pieces.Add(Text(bytes.substr(start, i - start)));
      i += pattern.size();
      start = i;
    } else if (IsLoneLead(bytes, i)) {
      // Unlike TextSubstitute, this keeps the lone lead: it is part of the last piece added below.
      break;
    } else {
      i += CharWidth(bytes, i);
    }
  }
  // A text that ends in the delimiter gives no trailing empty piece: "a," gives only "a".
  if (start < bytes.size()) pieces.Add(Text(bytes.substr(start)));
  return pieces;
}

Text TextTrim(const Text& text) {
  const std::string_view bytes = text.View();
  std::size_t begin = 0;
  while (begin < bytes.size() && SpaceWidth(bytes, begin) != 0) begin += SpaceWidth(bytes, begin);
  std::size_t end = bytes.size();
  // A value of bytes.size() means that the scan is not in a run of spaces.
  std::size_t run_start = bytes.size();  // where the current run of spaces began, if in one
  for (std::size_t i = begin; i < bytes.size();) {
    if (IsLoneLead(bytes, i)) {
      end = i;  // cut the lone lead byte; the spaces before it stay
      run_start = bytes.size();
      break;
    }
    const std::size_t space = SpaceWidth(bytes, i);
    if (space != 0) {
      if (run_start == bytes.size()) run_start = i;
      i += space;
    } else {
      run_start = bytes.size();
      i += CharWidth(bytes, i);
    }
  }
  // A run of spaces that reaches the end is cut: with "ab  ", run_start is 2 and the result is
  // "ab".
  if (run_start != bytes.size()) end = run_start;
  return Text(bytes.substr(begin, end - begin));
}

Text TextStripSpaces(const Text& text) {
  const std::string_view bytes = text.View();
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    // Everything from a lone lead byte on is dropped, the lead byte included.
    if (IsLoneLead(bytes, i)) break;
    const std::size_t space = SpaceWidth(bytes, i);
    if (space != 0) {
      i += space;
      continue;
    }
    const std::size_t width = CharWidth(bytes, i);
    out.append(bytes.substr(i, width));
    i += width;
  }
  return Text(std::move(out));
}

}  // namespace quillet
