/*
 * Provides the helpers the forms share: step names built from report row labels, ways to add a
 * whole-text piece, trimming, and an ASCII check. Row labels are converted from GBK to UTF-8, so
 * every step name is UTF-8. The AddWhole functions give the span [0, text.size()) as the piece,
 * and the conditional ones skip decodings that leave the text unchanged.
 */
#include "guess/forms/form.h"

#include <algorithm>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/utf16.h"
#include "codec/utf8.h"
#include "platform/edge_encoding.h"

namespace quillet {

std::string StepName(const Form& form) {
  // A form with a row gets the row's label first, converted from GBK. kBase64Form has an empty
  // name, so its step name is the label alone.
  std::string name = form.row ? Utf8FromGbk(Text(RowLabel(*form.row))) : std::string();
  name += form.name;
  return name;
}

std::string ReadingStepName(const Form& form, ReadAs charset) {
  for (const RowReading& reading : form.row_readings) {
    // A charset that has its own report row takes that row's label. Otherwise the name is the step
    // name followed by the charset's suffix.
    if (reading.charset == charset) return Utf8FromGbk(Text(RowLabel(reading.row)));
  }
  return StepName(form) + std::string(CharsetSuffix(charset));
}

void AddWhole(std::string_view text, std::string decoded, Pieces& pieces) {
  pieces.push_back({0, text.size(), std::move(decoded)});
}

// No decoding, or a decoding equal to the text, adds nothing.
void AddWholeIf(std::string_view text, std::optional<std::string> decoded, Pieces& pieces) {
  if (decoded && *decoded != text) AddWhole(text, std::move(*decoded), pieces);
}

void AddWholeUnits(std::string_view text,
                   std::optional<std::u16string> (*decode)(std::u16string_view units),
                   Pieces& pieces) {
  // The UTF-8 text is decoded to UTF-16 units for the decoder, and its result is encoded back to
  // UTF-8 before the comparison.
  if (std::optional<std::u16string> units =
          decode(codec::DecoderFor(codec::Charset::kUtf8).Decode(text))) {
    AddWholeIf(text, codec::EncoderFor(codec::Charset::kUtf8)->Encode(*units), pieces);
  }
}

std::string_view Trimmed(std::string_view text, std::size_t& start) {
  // For an all-white-space or empty text, start becomes the text's size and the view returned is
  // empty.
  start = std::min(text.find_first_not_of(" \t\r\n"), text.size());
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  // For "  ab \n", start is 2 and end is 3, so the result is "ab".
  return end == std::string_view::npos ? std::string_view() : text.substr(start, end + 1 - start);
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace quillet
