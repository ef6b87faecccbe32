#include "transforms/char_references.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "text/byte_operations.h"
#include "text/text_operations.h"
#include "transforms/conversion_calls.h"
#include "transforms/unicode_conversions.h"

namespace quillet {

using namespace conversion;  // NOLINT(google-build-using-namespace): the service calls

Text AnsiToUnicodeText(const Text& text) {
  if (TextTrim(text).IsEmpty()) return Text();
  // The whole argument is converted, spaces at its ends included.
  const ByteString wide = AnsiToUnicode(text);
  // Each unit but the terminating zero one, read as a signed 16-bit number (BytesReadValue),
  // in decimal as TextFromNumber writes it, after "&#".
  const std::size_t units = static_cast<std::size_t>(BytesLen(wide)) / 2 - 1;
  std::string out;
  out.reserve(8 * units);
  for (std::size_t i = 0; i < units; ++i) {
    const auto unit = static_cast<std::int16_t>(wide[2 * i] | wide[2 * i + 1] << 8);
    char number[8] = {'&', '#'};
    const char* end = std::to_chars(number + 2, number + sizeof number, unit).ptr;
    out.append(number, static_cast<std::size_t>(end - number));
  }
  return Text::WithoutZeroBytes(std::move(out));  // "&#", digits and "-" only
}

Text UnicodeTextToAnsi(const Text& text) {
  const TextList pieces = TextSplitBy(text, "&#");
  ByteString wide;
  wide.Reserve(2 * static_cast<std::size_t>(pieces.Count()));
  for (std::int32_t i = 2; i <= pieces.Count(); ++i) {  // what stands before the first "&#" goes
    wide.Append(BytesFromText(TextParseShort(pieces.Element(i))));
  }
  const int u = UnitCount(wide);
  const int m = NarrowSize(kCpGbk, kWcCompositeCheck, wide, u);
  ByteString out = BytesBlank(m);
  ToNarrow(kCpGbk, kWcCompositeCheck, wide, u, out);
  return TextFromBytes(std::move(out));  // a zero unit ends it
}

// The same steps as AnsiToUnicode, whose empty-text check changes nothing here: the size query
// of an empty text is 0.
ByteString AsciiToUnicode(const Text& text) { return AnsiToUnicode(text); }

}  // namespace quillet
