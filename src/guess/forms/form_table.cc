// The one table of decoding forms: the report's decoders first (named by their rows), then the
// web's other forms. Each entry says what its form yields and how far it reaches, and finds
// its pieces; the search reads what yields bytes in every charset.

#include <algorithm>
#include <cctype>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/hex_digits.h"
#include "codec/utf16.h"
#include "guess/forms/base32.h"
#include "guess/forms/base64_lenient.h"
#include "guess/forms/byte_escapes.h"
#include "guess/forms/css_escapes.h"
#include "guess/forms/form.h"
#include "guess/forms/hex_bytes.h"
#include "guess/forms/html_references.h"
#include "guess/forms/json_escapes.h"
#include "guess/forms/jwt.h"
#include "guess/forms/mime_words.h"
#include "guess/forms/percent_decoding.h"
#include "guess/forms/punycode.h"
#include "guess/forms/quoted_printable.h"
#include "guess/forms/readings.h"
#include "guess/forms/unicode_escapes.h"
#include "guess/forms/utf7.h"
#include "guess/guess.h"
#include "guess/tuning.h"
#include "transforms/base64_decode.h"
#include "transforms/rc4_decrypt.h"
#include "transforms/script_literal.h"

namespace quillet {
namespace {

using Pieces = std::vector<Piece>;

void Whole(std::string_view text, std::string decoded, Pieces& pieces) {
  pieces.push_back({0, text.size(), std::move(decoded)});
}

void WholeIf(std::string_view text, std::optional<std::string> decoded, Pieces& pieces) {
  if (decoded && *decoded != text) Whole(text, std::move(*decoded), pieces);
}

// A decoder of UTF-16 on a UTF-8 text.
template <typename Decode>
void WholeUnits(std::string_view text, Decode decode, Pieces& pieces) {
  if (std::optional<std::u16string> units =
          decode(codec::DecoderFor(codec::Charset::kUtf8).Decode(text))) {
    WholeIf(text, codec::EncoderFor(codec::Charset::kUtf8)->Encode(*units), pieces);
  }
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool HasHighBytes(std::string_view text) { return !IsAscii(text); }

// The text without white space at either end, and where it begins.
std::string_view Trimmed(std::string_view text, std::size_t& start) {
  start = std::min(text.find_first_not_of(" \t\r\n"), text.size());
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  return end == std::string_view::npos ? std::string_view() : text.substr(start, end + 1 - start);
}

// The report's own decoders, on the form they read.

// Row 2's form: "BF,7A," (pairs of hexadecimal digits, each with its comma; the last may lack it).
bool IsRc4List(std::string_view text) {
  if (text.size() < 2) return false;
  for (std::size_t i = 0; i < text.size(); i += 3) {
    if (i + 1 >= text.size() || codec::HexDigit(text[i]) < 0 || codec::HexDigit(text[i + 1]) < 0) {
      return false;
    }
    if (i + 2 < text.size() && text[i + 2] != ',') return false;
  }
  return true;
}

void FindRc4(std::string_view text, const GuessContext&, const GuessLimits& limits,
             Pieces& pieces) {
  if (!IsRc4List(text)) return;
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  Text list(std::move(upper));
  Whole(text, std::string(Rc4Decrypt(list, Text(limits.rc4_key)).View()), pieces);
}

// Percent escapes: the pieces of a URL or a sentence that are escaped, each run of them its
// own piece; the report's URL decoders read the same bytes.
void FindUrl(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  FindPercentRuns(text, false, pieces);
}

// Form encoding writes a space as "+", so a text in that form holds none; and its "+" stands
// between words ("a+b", not "1+1").
bool JoinsWords(std::string_view text) {
  const auto word = [](char c) {
    return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c));
  };
  for (std::size_t at = text.find('+'); at != std::string_view::npos; at = text.find('+', at + 1)) {
    if (at > 0 && at + 1 < text.size() && word(text[at - 1]) && word(text[at + 1])) return true;
  }
  return false;
}

void FindFormEncoding(std::string_view text, const GuessContext&, const GuessLimits&,
                      Pieces& pieces) {
  if (text.find('+') == std::string_view::npos ||
      text.find_first_of(" \t\r\n") != std::string_view::npos) {
    return;
  }
  if (text.find('%') == std::string_view::npos && !JoinsWords(text)) return;
  FindPercentRuns(text, true, pieces);
}

// The whole text in standard Base64 (with line breaks) goes through the report's decoder;
// else the Base64 runs inside it.
void FindBase64(std::string_view text, const GuessContext& context, const GuessLimits&,
                Pieces& pieces) {
  std::size_t start;
  const std::string_view trimmed = Trimmed(text, start);
  std::string compact(trimmed);
  std::erase_if(compact, [](char c) { return c == '\r' || c == '\n'; });
  if (IsStandardBase64(compact)) {
    Text copy(compact);
    const ByteString bytes = Base64Decode(copy);
    if (!bytes.IsEmpty())
      pieces.push_back({start, start + trimmed.size(), std::string(bytes.View())});
    return;
  }
  if (Base64DecodeLenient(compact)) return;  // the whole text in URL-safe Base64: that form's
  FindBase64Runs(text, context.Language().English(), pieces);
}

void FindBase64Url(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  std::size_t start;
  const std::string_view trimmed = Trimmed(text, start);
  std::string compact(trimmed);
  std::erase_if(compact, [](char c) { return c == '\r' || c == '\n'; });
  if (IsStandardBase64(compact)) return;  // the report's decoder has it
  if (std::optional<std::string> bytes = Base64DecodeLenient(compact)) {
    pieces.push_back({start, start + trimmed.size(), std::move(*bytes)});
  }
}

// The text written back as GBK bytes (every character GBK has, one past ASCII at least): what
// a page shows when it reads UTF-8 or BIG5 as GBK. A U+FFFD stands for bytes GBK rejected, as
// "?" does where a decoder replaced them: the repair reads both as lost bytes.
std::optional<std::string> GbkBytes(std::string_view text) {
  if (IsAscii(text)) return std::nullopt;
  std::u16string units = codec::DecoderFor(codec::Charset::kUtf8).Decode(text);
  // At the end it stands for the last bytes, cut off: a text that ends inside a character.
  constexpr auto kReplacement = static_cast<char16_t>(codec::kReplacementCharacter);
  while (!units.empty() && units.back() == kReplacement) units.pop_back();
  std::replace(units.begin(), units.end(), kReplacement, u'?');
  std::string bytes = codec::EncoderFor(codec::Charset::kGbk)->Encode(units, '\0');
  if (bytes.find('\0') != std::string::npos) return std::nullopt;  // a character GBK lacks
  return bytes;
}

void FindAsGbkBytes(std::string_view text, const GuessContext&, const GuessLimits&,
                    Pieces& pieces) {
  if (std::optional<std::string> bytes = GbkBytes(text)) Whole(text, std::move(*bytes), pieces);
}

// UTF-8 shown as GBK that lost some of its bytes on the way.
void FindRepairedUtf8AsGbk(std::string_view text, const GuessContext& context, const GuessLimits&,
                           Pieces& pieces) {
  const std::optional<std::string> bytes = GbkBytes(text);
  if (!bytes) return;
  if (const std::optional<MojibakeRepair::Repaired> repaired = context.Repair().Repair(*bytes)) {
    WholeIf(text, codec::EncoderFor(codec::Charset::kUtf8)->Encode(repaired->units), pieces);
    // Each character guessed costs, so that a reading that needs no guess wins.
    if (!pieces.empty()) pieces.back().weight = tuning::kGuessWeight * repaired->guesses;
  }
}

// The text written back as the Windows-1252 bytes a browser showed it as: UTF-8 or GBK read as
// Latin-1 ("ä¸­æ–‡", "ÖÐÎÄ").
void FindAsWesternBytes(std::string_view text, const GuessContext&, const GuessLimits&,
                        Pieces& pieces) {
  const std::u16string units = codec::DecoderFor(codec::Charset::kUtf8).Decode(text);
  if (std::none_of(units.begin(), units.end(), [](char16_t u) { return u >= 0x80; })) return;
  const codec::Encoder western = *codec::EncoderFor(codec::Charset::kWindows1252);
  if (std::all_of(units.begin(), units.end(), [&western](char16_t u) { return western.Has(u); })) {
    Whole(text, western.Encode(units), pieces);
  }
}

// ECMAScript's escape() as a page's script writes it ("%u4E2D"), undone by the script's own
// unescape, as row 15 does.
void FindScriptEscapes(std::string_view text, const GuessContext&, const GuessLimits&,
                       Pieces& pieces) {
  bool escape = false;
  for (std::size_t at = text.find("%u"); at != std::string_view::npos && !escape;
       at = text.find("%u", at + 1)) {
    escape = at + 6 <= text.size() && std::all_of(text.begin() + static_cast<long>(at) + 2,
                                                  text.begin() + static_cast<long>(at) + 6,
                                                  [](char c) { return codec::HexDigit(c) >= 0; });
  }
  if (!escape) return;
  std::u16string units = ScriptUnescape(codec::DecoderFor(codec::Charset::kUtf8).Decode(text));
  units.resize(std::min(units.size(), units.find(u'\0')));  // the row's result ends there
  WholeIf(text, codec::EncoderFor(codec::Charset::kUtf8)->Encode(units), pieces);
}

// Row 19's form: "&#20013&#-29739", references of UTF-16 units and nothing else (no ";"),
// negative past 7FFF.
void FindNumericReferences(std::string_view text, const GuessContext&, const GuessLimits&,
                           Pieces& pieces) {
  if (!text.starts_with("&#")) return;
  std::u16string units;
  for (std::size_t i = 0; i < text.size();) {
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
    units += static_cast<char16_t>((negative ? -value : value) & 0xFFFF);
  }
  WholeIf(text, codec::EncoderFor(codec::Charset::kUtf8)->Encode(units), pieces);
}

void FindHex(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  std::size_t start;
  const std::string_view trimmed = Trimmed(text, start);
  if (std::optional<std::string> bytes = HexBytesDecode(trimmed)) {
    pieces.push_back({start, start + trimmed.size(), std::move(*bytes)});
  }
}

void FindBase32(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  std::size_t start;
  const std::string_view trimmed = Trimmed(text, start);
  if (trimmed.size() < tuning::kBase32Shortest) return;
  if (std::optional<std::string> bytes = Base32Decode(trimmed)) {
    pieces.push_back({start, start + trimmed.size(), std::move(*bytes)});
  }
}

void FindByteEscapes(std::string_view text, const GuessContext&, const GuessLimits&,
                     Pieces& pieces) {
  if (text.find('\\') == std::string_view::npos && !text.starts_with("b'") &&
      !text.starts_with("b\"")) {
    return;
  }
  if (std::optional<std::string> bytes = ByteEscapesDecode(text))
    Whole(text, std::move(*bytes), pieces);
}

void FindQuotedPrintable(std::string_view text, const GuessContext&, const GuessLimits&,
                         Pieces& pieces) {
  if (!HasHighBytes(text) && LooksQuotedPrintable(text)) {
    if (std::optional<std::string> bytes = QuotedPrintableDecode(text)) {
      Whole(text, std::move(*bytes), pieces);
    }
  }
}

void FindHtmlReferences(std::string_view text, const GuessContext&, const GuessLimits&,
                        Pieces& pieces) {
  if (text.find('&') == std::string_view::npos) return;
  WholeUnits(
      text, [](const std::u16string& units) { return HtmlReferencesDecode(units); }, pieces);
}

void FindUnicodeEscapes(std::string_view text, const GuessContext&, const GuessLimits&,
                        Pieces& pieces) {
  if (text.find('\\') == std::string_view::npos) return;
  WholeUnits(
      text, [](const std::u16string& units) { return UnicodeEscapesDecode(units); }, pieces);
}

void FindJsonEscapes(std::string_view text, const GuessContext&, const GuessLimits&,
                     Pieces& pieces) {
  WholeIf(text, JsonUnescapeOnce(text), pieces);
}

void FindCssEscapes(std::string_view text, const GuessContext&, const GuessLimits&,
                    Pieces& pieces) {
  if (text.find('\\') == std::string_view::npos) return;
  WholeIf(text, CssEscapesDecode(text), pieces);
}

void FindMimeWords(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  if (text.find("=?") == std::string_view::npos) return;
  if (std::optional<std::u16string> units = MimeWordsDecode(text)) {
    WholeIf(text, codec::EncoderFor(codec::Charset::kUtf8)->Encode(*units), pieces);
  }
}

void FindUtf7(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  if (text.find('+') == std::string_view::npos) return;
  WholeIf(text, Utf7Decode(text), pieces);
}

void FindImapUtf7(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  if (text.find('&') == std::string_view::npos) return;
  WholeIf(text, ImapUtf7Decode(text), pieces);
}

void FindPunycode(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  if (text.find("--") == std::string_view::npos) return;
  WholeIf(text, PunycodeDecode(text), pieces);
}

void FindJwt(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  std::size_t start;
  const std::string_view trimmed = Trimmed(text, start);
  if (!trimmed.starts_with("eyJ")) return;  // "{" and a quote, as every header begins
  if (std::optional<std::string> json = JwtDecode(trimmed)) {
    pieces.push_back({start, start + trimmed.size(), std::move(*json)});
  }
}

// The names of the steps that are rows of the report, or read as the rows do.
constexpr ReadingName kRc4Names[] = {{Charset::kGbk, "RC4解密"}};
constexpr ReadingName kBase64Names[] = {{Charset::kGbk, "BASE64解码"}};
constexpr ReadingName kGbkBytesNames[] = {{Charset::kUtf8, "Utf8到Ansi"},
                                          {Charset::kBig5, "BIG5到繁体"},
                                          {Charset::kBig5Simplified, "BIG5到简体"}};

// Bytes a page showed as Latin-1 were UTF-8 or a Chinese code page's.
constexpr Charsets kBehindLatin1 =
    Bit(Charset::kUtf8) | Bit(Charset::kGbk) | Bit(Charset::kBig5) | Bit(Charset::kGb18030);

constexpr Form kForms[] = {
    {"RC4解密", Yields::kBytes, Reach::kWhole, FindRc4, kEveryCharset, kRc4Names},
    {"URL解码", Yields::kBytes, Reach::kPieces, FindUrl},
    {"BASE64解码", Yields::kBytes, Reach::kPieces, FindBase64, kEveryCharset, kBase64Names},
    {"Ansi", Yields::kBytes, Reach::kWhole, FindAsGbkBytes,
     Bit(Charset::kUtf8) | Bit(Charset::kBig5) | Bit(Charset::kBig5Simplified), kGbkBytesNames},
    {"usc2到ansi", Yields::kText, Reach::kPieces, FindScriptEscapes},
    {"Unicode到Ansi_文本型", Yields::kText, Reach::kWhole, FindNumericReferences},
    {"表单解码", Yields::kBytes, Reach::kPieces, FindFormEncoding},
    {"BASE64URL解码", Yields::kBytes, Reach::kWhole, FindBase64Url},
    {"BASE32解码", Yields::kBytes, Reach::kWhole, FindBase32},
    {"十六进制解码", Yields::kBytes, Reach::kWhole, FindHex},
    {"字节转义解码", Yields::kBytes, Reach::kPieces, FindByteEscapes},
    {"QP解码", Yields::kBytes, Reach::kWhole, FindQuotedPrintable},
    {"HTML实体解码", Yields::kText, Reach::kPieces, FindHtmlReferences},
    {"Unicode转义解码", Yields::kText, Reach::kPieces, FindUnicodeEscapes},
    {"JSON反转义", Yields::kText, Reach::kPieces, FindJsonEscapes},
    {"CSS转义解码", Yields::kText, Reach::kPieces, FindCssEscapes},
    {"MIME解码", Yields::kText, Reach::kPieces, FindMimeWords},
    {"UTF7解码", Yields::kText, Reach::kPieces, FindUtf7},
    {"IMAP-UTF7解码", Yields::kText, Reach::kPieces, FindImapUtf7},
    {"Punycode解码", Yields::kText, Reach::kPieces, FindPunycode},
    {"JWT解码", Yields::kText, Reach::kWhole, FindJwt},
    {"西文乱码还原", Yields::kBytes, Reach::kWhole, FindAsWesternBytes, kBehindLatin1},
    {"Utf8到Ansi补字",
     Yields::kText,
     Reach::kWhole,
     FindRepairedUtf8AsGbk,
     kEveryCharset,
     {},
     true},
};

}  // namespace

std::span<const Form> Forms() { return kForms; }

std::string ReadingStepName(const Form& form, Charset charset) {
  for (const ReadingName& named : form.names) {
    if (named.charset == charset) return std::string(named.name);
  }
  return std::string(form.name) + std::string(CharsetSuffix(charset));
}

}  // namespace quillet
