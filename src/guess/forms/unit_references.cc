/*
 * Reads texts made only of "&#N" references, each a decimal UTF-16 unit, into UTF-8.
 */
#include "guess/forms/unit_references.h"

#include "codec/encoder.h"
#include "codec/utf16.h"
#include "codec/utf8.h"

namespace quillet {
namespace {

void FindUnitReferences(std::string_view text, const GuessContext&, const GuessLimits&,
                        Pieces& pieces) {
  if (!text.starts_with("&#")) return;
  std::u16string units;
  for (std::size_t i = 0; i < text.size();) {
    // Anything between references, ";" included, rejects the whole text.
    if (text.substr(i, 2) != "&#") return;
    i += 2;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    const std::size_t digits = i;
    long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - digits < 6) {
      value = value * 10 + (text[i++] - '0');
    }
    if (i == digits || value == 0) return;
    // Masking to 16 bits turns a negative into its unit: -29739 gives 65536 - 29739 = 35797, which
    // is 0x8BD5.
    units += static_cast<char16_t>((negative ? -value : value) & 0xFFFF);
  }
  AddWholeIf(text, codec::EncoderFor(codec::Charset::kUtf8)->Encode(units), pieces);
}

}  // namespace

constexpr Form kUnitReferencesForm = {
    {}, Row::kUnicodeTextToAnsi, Yields::kText, FindUnitReferences};

}  // namespace quillet
