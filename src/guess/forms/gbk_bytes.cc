/*
 * Turns a text back into the GBK bytes a page would have shown it as, and offers those bytes as
 * one whole piece for the guess to read as UTF-8 or BIG5. GbkBytes decodes the text to UTF-16,
 * handles replacement characters, and encodes the result with GBK. FindGbkBytes skips texts for
 * which ReadsAsShown holds.
 */
#include "guess/forms/gbk_bytes.h"

#include <algorithm>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/utf16.h"
#include "codec/utf8.h"
#include "guess/forms/shown_in_code_page.h"

namespace quillet {

std::optional<std::string> GbkBytes(std::string_view text) {
  // Pure ASCII is the same bytes in GBK, so it gives nothing new.
  if (IsAscii(text)) return std::nullopt;
  std::u16string units = codec::DecoderFor(codec::Charset::kUtf8).Decode(text);
  // At the end it stands for the last bytes, cut off: a text that ends inside a character.
  constexpr auto kReplacement = static_cast<char16_t>(codec::kReplacementCharacter);
  while (!units.empty() && units.back() == kReplacement) units.pop_back();
  // A U+FFFD inside the text becomes '?', a byte GBK can encode.
  std::replace(units.begin(), units.end(), kReplacement, u'?');
  // '\0' is what the encoder writes for a character it cannot encode, so any NUL in the output
  // rejects the whole text.
  std::string bytes = codec::EncoderFor(codec::Charset::kGbk)->Encode(units, '\0');
  if (bytes.find('\0') != std::string::npos) return std::nullopt;  // a character GBK lacks
  return bytes;
}

namespace {

void FindGbkBytes(std::string_view text, const GuessContext& context, const GuessLimits&,
                  Pieces& pieces) {
  if (ReadsAsShown(context, text)) return;
  if (std::optional<std::string> bytes = GbkBytes(text)) AddWhole(text, std::move(*bytes), pieces);
}

// The report row that each reading of these bytes fills.
constexpr RowReading kAsTheRowsRead[] = {{ReadAs::kUtf8, Row::kUtf8ToAnsi},
                                         {ReadAs::kBig5, Row::kBig5ToTraditional},
                                         {ReadAs::kBig5Simplified, Row::kBig5ToSimplified}};

}  // namespace

constexpr Form kGbkBytesForm = {
    "Ansi",
    std::nullopt,
    Yields::kBytes,
    FindGbkBytes,
    Bit(ReadAs::kUtf8) | Bit(ReadAs::kBig5) | Bit(ReadAs::kBig5Simplified),
    kAsTheRowsRead};

}  // namespace quillet
