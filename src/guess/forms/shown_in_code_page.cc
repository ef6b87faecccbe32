#include "guess/forms/shown_in_code_page.h"

#include <algorithm>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/utf16.h"
#include "codec/utf8.h"
#include "guess/context/guess_context.h"
#include "guess/score/naturalness.h"

namespace quillet {
namespace {

// A code page a text may have been shown in: the bytes of the characters it showed, when it has
// every one of them.
struct ShownPage {
  std::optional<std::string> (*bytes_of)(std::u16string_view units);
};

std::optional<std::string> Latin1Bytes(std::u16string_view units) {
  const codec::Encoder western = *codec::EncoderFor(codec::Charset::kWindows1252);
  std::string bytes;
  bytes.reserve(units.size());
  for (const char16_t unit : units) {
    // The C1 controls are ISO-8859-1's; Windows-1252 has its own characters there.
    if (unit < 0x80 || (unit >= 0x80 && unit <= 0x9F)) {
      bytes += static_cast<char>(unit);
      continue;
    }
    if (!western.Has(unit)) return std::nullopt;
    bytes += western.Encode(std::u16string_view(&unit, 1));
  }
  return bytes;
}

// The bytes in a code page of the codec's, when it has every character.
template <codec::Charset charset>
std::optional<std::string> BytesIn(std::u16string_view units) {
  std::string bytes = codec::EncoderFor(charset)->Encode(units, '\0');
  if (bytes.find('\0') != std::string::npos) return std::nullopt;  // a character it lacks
  return bytes;
}

constexpr ShownPage kLatin1 = {Latin1Bytes};
constexpr ShownPage kBig5 = {BytesIn<codec::Charset::kBig5>};
constexpr ShownPage kDos = {BytesIn<codec::Charset::kIbm437>};
constexpr ShownPage kCyrillic = {BytesIn<codec::Charset::kWindows1251>};

template <const ShownPage& page>
void FindShown(std::string_view text, const GuessContext& context, const GuessLimits&,
               Pieces& pieces) {
  const std::u16string units = codec::DecoderFor(codec::Charset::kUtf8).Decode(text);
  if (std::none_of(units.begin(), units.end(), [](char16_t u) { return u >= 0x80; })) return;
  if (ReadsAsShown(context, text)) return;
  if (std::optional<std::string> bytes = page.bytes_of(units)) {
    AddWhole(text, std::move(*bytes), pieces);
  }
}

// Bytes a page showed in another code page were UTF-8 or a Chinese code page's.
constexpr Charsets kBehindLatin1 =
    Bit(ReadAs::kUtf8) | Bit(ReadAs::kGbk) | Bit(ReadAs::kBig5) | Bit(ReadAs::kGb18030);
constexpr Charsets kBehindBig5 = Bit(ReadAs::kUtf8) | Bit(ReadAs::kGbk) | Bit(ReadAs::kGb18030);

}  // namespace

bool ReadsAsShown(const GuessContext& context, std::string_view text) {
  // What is past ASCII decides, apart from the ASCII around it: English with a byte-order mark
  // shown as GBK ("锘緽asic syntax") reads naturally, but not its "锘緽".
  std::string past_ascii;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      past_ascii += c;
    } else if (!past_ascii.empty() && past_ascii.back() != ' ') {
      past_ascii += ' ';
    }
  }
  return ScoreNaturalness(context.Language(), past_ascii).plausible;
}

constexpr Form kShownAsLatin1Form = {"西文乱码还原", std::nullopt, Yields::kBytes,
                                     FindShown<kLatin1>, kBehindLatin1};
constexpr Form kShownAsBig5Form = {"BIG5乱码还原", std::nullopt, Yields::kBytes, FindShown<kBig5>,
                                   kBehindBig5};
constexpr Form kShownAsDosForm = {"DOS乱码还原", std::nullopt, Yields::kBytes, FindShown<kDos>,
                                  kBehindLatin1};
constexpr Form kShownAsCyrillicForm = {"西里尔乱码还原", std::nullopt, Yields::kBytes,
                                       FindShown<kCyrillic>, kBehindLatin1};

}  // namespace quillet
