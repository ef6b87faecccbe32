// Arbitrary bytes through every decoding form on its own and through the whole guess.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codec/utf8.h"
#include "guess/forms/form.h"
#include "guess/guess.h"
#include "guess/test_language.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = quillet::codec::ValidUtf8(bytes);
  const quillet::GuessContext& context = quillet::StandardGuessContext();
  quillet::GuessLimits limits;
  limits.top = 8;

  std::vector<quillet::Piece> pieces;
  for (const quillet::Form* form : quillet::Forms()) {
    pieces.clear();
    form->find(text, context, limits, pieces);
    // Pieces in order, apart, inside the text; a text form gives UTF-8.
    std::size_t at = 0;
    for (const quillet::Piece& piece : pieces) {
      if (piece.begin < at || piece.end < piece.begin || piece.end > text.size()) __builtin_trap();
      if (form->yields == quillet::Yields::kText && !quillet::codec::IsValidUtf8(piece.decoded)) {
        __builtin_trap();
      }
      at = piece.end;
    }
  }

  const std::vector<quillet::Candidate> candidates = quillet::GuessOriginal(context, bytes, limits);
  // The guess must return at least one candidate, and no more than top.
  if (candidates.empty() || candidates.size() > limits.top) __builtin_trap();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const quillet::Candidate& c = candidates[i];
    // Written as a negation so that a NaN score also traps.
    if (!(c.score >= 0 && c.score <= 1)) __builtin_trap();
    // Scores must never rise down the list.
    if (i > 0 && c.score > candidates[i - 1].score) __builtin_trap();
    // A candidate may take at most two steps for each level of max_depth.
    if (c.steps.size() > 2 * static_cast<std::size_t>(limits.max_depth)) __builtin_trap();
    if (!quillet::codec::IsValidUtf8(c.text)) __builtin_trap();
    if (!c.file_type.empty() && c.bytes.empty()) __builtin_trap();  // a file holds its bytes
  }
  return 0;
}
