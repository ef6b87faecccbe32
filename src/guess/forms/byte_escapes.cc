/*
 * Decodes C and Python style byte escapes, and RTF's \'hh, into raw bytes. A b'...' or b"..."
 * wrapper is removed first, and its presence alone counts as a decoding. ByteEscapesDecode returns
 * a result only when an escape that makes a byte was found or the text was such a literal.
 * FindByteEscapes runs it only on texts with a backslash or a literal opening, and adds the whole
 * text as one piece.
 */
#include "guess/forms/byte_escapes.h"

#include "codec/hex_digits.h"

namespace quillet {
namespace {

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// The text inside b'...' or b"...", or the text itself.
std::string_view Unwrapped(std::string_view text) {
  // The text needs b or B, a quote, and the same quote at the end; "b''" unwraps to an empty text.
  if (text.size() >= 3 && (text[0] == 'b' || text[0] == 'B') &&
      (text[1] == '\'' || text[1] == '"') && text.back() == text[1]) {
    return text.substr(2, text.size() - 3);
  }
  return text;
}

}  // namespace

std::optional<std::string> ByteEscapesDecode(std::string_view text) {
  const std::string_view inside = Unwrapped(text);
  // Unwrapping changes the size only when a literal was found.
  const bool literal = inside.size() != text.size();
  bool decoded = literal;  // a bytes literal is bytes, escapes or not
  text = inside;
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A backslash at the very end is kept as it is.
    if (c != '\\' || i + 1 == text.size()) {
      bytes += static_cast<char>(c);
      continue;
    }
    const char next = text[i + 1];
    // \xHH, and outside a bytes literal RTF's \'hh.
    const bool hexadecimal = next == 'x' || next == 'X' || (next == '\'' && !literal);
    // When HexByte finds a byte at i+2, the four characters \, x, H and H are consumed: i += 3
    // plus the loop's own step.
    if (const int byte = hexadecimal ? codec::HexByte(text, i + 2) : -1; byte >= 0) {
      bytes += static_cast<char>(byte);
      i += 3;
      decoded = true;
    } else if (next >= '0' && next <= '3' && i + 3 < text.size() && IsOctal(text[i + 2]) &&
               IsOctal(text[i + 3])) {
      bytes += static_cast<char>((next - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0'));
      i += 3;
      decoded = true;
    } else if (next == '\\' || next == '\'' || next == '"') {
      bytes += next;
      ++i;
    } else if (next == 'n' || next == 'r' || next == 't') {
      bytes += next == 'n' ? '\n' : next == 'r' ? '\r' : '\t';
      ++i;
    } else {
      // For any other escape, the backslash is kept, and the next character is copied on the
      // following pass.
      bytes += static_cast<char>(c);
    }
  }
  if (!decoded) return std::nullopt;
  return bytes;
}

namespace {

void FindByteEscapes(std::string_view text, const GuessContext&, const GuessLimits&,
                     Pieces& pieces) {
  // A cheap pre-check: without a backslash or a lower-case b-literal opening, nothing can decode.
  if (text.find('\\') == std::string_view::npos && !text.starts_with("b'") &&
      !text.starts_with("b\"")) {
    return;
  }
  if (std::optional<std::string> bytes = ByteEscapesDecode(text)) {
    AddWhole(text, std::move(*bytes), pieces);
  }
}

}  // namespace

constexpr Form kByteEscapesForm = {"字节转义解码", std::nullopt, Yields::kBytes, FindByteEscapes};

}  // namespace quillet
