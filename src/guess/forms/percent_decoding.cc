#include "guess/forms/percent_decoding.h"

#include "codec/hex_digits.h"

namespace quillet {

void FindPercentRuns(std::string_view text, bool plus_is_space, std::vector<Piece>& pieces) {
  // What ends a piece: what separates the parts of a URL or a form, white space, and the
  // characters past ASCII a text already holds. ASCII between escapes stays in the piece as its
  // bytes: GBK's second bytes are often letters ("%FCc" for 點).
  const auto ends_piece = [](char c) {
    return static_cast<unsigned char>(c) >= 0x80 ||
           std::string_view(" \t\r\n&=?/#;,\"'<>").find(c) != std::string_view::npos;
  };
  for (std::size_t i = 0; i < text.size();) {
    if (ends_piece(text[i])) {
      ++i;
      continue;
    }
    Piece piece{i, i, {}};
    bool escaped = false;
    while (i < text.size() && !ends_piece(text[i])) {
      if (const int byte = text[i] == '%' ? codec::HexByte(text, i + 1) : -1; byte >= 0) {
        piece.decoded += static_cast<char>(byte);
        i += 3;
        escaped = true;
      } else if (plus_is_space && text[i] == '+') {
        piece.decoded += ' ';
        ++i;
        escaped = true;
      } else {
        piece.decoded += text[i++];
      }
    }
    piece.end = i;
    if (escaped) pieces.push_back(std::move(piece));
  }
}

namespace {

void FindUrl(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  FindPercentRuns(text, false, pieces);
}

constexpr RowReading kAsTheRowsRead[] = {{ReadAs::kGbk, Row::kUrlDecodeGbk},
                                         {ReadAs::kUtf8, Row::kUrlDecodeUtf8}};

}  // namespace

constexpr Form kUrlForm = {"URL解码", std::nullopt,  Yields::kBytes,
                           FindUrl,   kEveryCharset, kAsTheRowsRead};

}  // namespace quillet
