/*
 * Copies the text with each piece's span swapped for its replacement, in one pass over the pieces.
 */
#include "guess/search/pieces.h"

namespace quillet {

std::string WithPiecesReplaced(std::string_view text, const std::vector<Piece>& pieces,
                               const std::vector<std::string>& replacements) {
  std::size_t size = text.size();
  for (const std::string& r : replacements) size += r.size();
  std::string out;
  out.reserve(size);
  std::size_t at = 0;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    // Pieces must come in order and must not overlap, or begin - at wraps around.
    out.append(text, at, pieces[k].begin - at);
    out += replacements[k];
    at = pieces[k].end;
  }
  out.append(text, at);
  return out;
}

}  // namespace quillet
