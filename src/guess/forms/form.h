#pragma once

// One shape for every decoding form the guess knows, and the one table of them. A form finds the
// pieces of a text written in it and decodes each; what it yields is characters, or bytes,
// which the search then reads in every charset that can make sense of them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "guess/bytes/readings.h"

namespace quillet {

class GuessContext;
struct GuessLimits;

enum class Yields : std::uint8_t { kText, kBytes };

// How far a form reaches: the whole text is in it (Base64, hexadecimal, a JWT), or pieces of
// the text are, decoded in place while the rest stays as it is (escapes, URLs in a sentence).
enum class Reach : std::uint8_t { kWhole, kPieces };

// A piece of a text in a form: [begin, end) of its UTF-8, and what it decodes to (UTF-8 text,
// or bytes). Pieces come in order and do not overlap.
struct Piece {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string decoded;
  double weight = 0;  // what the piece's decoding costs beyond the form's step, in steps
};

// Where a form's reading in a charset is named otherwise than its name and the charset's: a
// row of the report ("BASE64解码" for Base64 read as GBK).
struct ReadingName {
  Charset charset;
  std::string_view name;
};

struct Form {
  std::string_view name;  // the step's name, UTF-8
  Yields yields;
  Reach reach;
  // Appends the pieces of text in the form, decoded; none when the text holds none.
  void (*find)(std::string_view text, const GuessContext& context, const GuessLimits& limits,
               std::vector<Piece>& pieces);
  Charsets charsets = kEveryCharset;  // for bytes: the charsets they are read in
  std::span<const ReadingName> names = {};
  // Also for texts that lost characters in an earlier reading: it puts them back.
  bool repairs = false;
  double weight = 1;  // what the step costs the result's evidence, in steps
};

// Every form, the report's decoders first.
std::span<const Form> Forms();

// The name of a step that read bytes of a form in a charset: "BASE64解码UTF8".
std::string ReadingStepName(const Form& form, Charset charset);

}  // namespace quillet
