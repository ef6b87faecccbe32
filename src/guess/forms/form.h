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

#include "codec/charset.h"

namespace quillet {

class GuessContext;
struct GuessLimits;

enum class Yields : std::uint8_t { kText, kBytes };

// How far a form reaches: the whole text is in it (Base64, hexadecimal, a JWT), or pieces of
// the text are, decoded in place while the rest stays as it is (escapes, URLs in a sentence).
enum class Reach : std::uint8_t { kWhole, kPieces };

// The ways bytes are read: in each of the codec's charsets, which keep the codec's values, and
// kBig5Simplified, BIG5 read, then written in simplified characters, as the report's BIG5到简体
// does. That one is a reading of the guess's, not a charset (nothing decodes or encodes it), so
// the enum is the guess's own rather than codec::Charset.
enum class Charset : std::uint8_t {
  kGbk = static_cast<std::uint8_t>(codec::Charset::kGbk),
  kUtf8 = static_cast<std::uint8_t>(codec::Charset::kUtf8),
  kBig5 = static_cast<std::uint8_t>(codec::Charset::kBig5),
  kGb18030 = static_cast<std::uint8_t>(codec::Charset::kGb18030),
  kUtf16Le = static_cast<std::uint8_t>(codec::Charset::kUtf16Le),
  kUtf16Be = static_cast<std::uint8_t>(codec::Charset::kUtf16Be),
  kWindows1252 = static_cast<std::uint8_t>(codec::Charset::kWindows1252),
  kBig5Simplified,
};
// The codec's charset the bytes of a reading are read in.
constexpr codec::Charset CodecCharset(Charset charset) {
  return charset == Charset::kBig5Simplified ? codec::Charset::kBig5
                                             : static_cast<codec::Charset>(charset);
}
using Charsets = std::uint16_t;
constexpr Charsets Bit(Charset c) { return static_cast<Charsets>(1u << static_cast<unsigned>(c)); }
// What bytes a form yields are read in unless it says otherwise.
inline constexpr Charsets kEveryCharset =
    Bit(Charset::kGbk) | Bit(Charset::kUtf8) | Bit(Charset::kBig5) | Bit(Charset::kGb18030) |
    Bit(Charset::kUtf16Le) | Bit(Charset::kUtf16Be) | Bit(Charset::kWindows1252);

// The order bytes are read in, which is the order of their candidates among equals.
inline constexpr Charset kReadingOrder[] = {
    Charset::kGbk,     Charset::kUtf8,    Charset::kBig5,        Charset::kGb18030,
    Charset::kUtf16Le, Charset::kUtf16Be, Charset::kWindows1252, Charset::kBig5Simplified,
};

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
