/*
 * Decodes MIME encoded words inside a UTF-8 text into UTF-16 and offers the re-encoded UTF-8 as
 * one piece. MimeWordsDecode scans for "=?", lets EncodedWord parse the charset, kind and data of
 * each word, and joins the decoded words with the plain text between them. EncodedWord decodes B
 * data as lenient Base64 and Q data as quoted-printable with '_' for a space. It then reads the
 * bytes in the named charset through ReadBytes.
 */
#include "guess/forms/mime_words.h"

#include "codec/utf16.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "codec/charset.h"
#include "codec/decoder.h"
#include "codec/encoder.h"
#include "guess/bytes/readings.h"
#include "guess/forms/base64_lenient.h"
#include "guess/forms/quoted_printable.h"

namespace quillet {
namespace {

// The charsets the guess reads a word's bytes in, by the name the word gives.
std::optional<ReadAs> CharsetNamed(std::string_view name) {
  // Only these five charsets pass. The cast below takes ReadAs to number them as codec::Charset
  // does.
  const std::optional<codec::Charset> charset = codec::CharsetNamed(name);
  if (!charset || (*charset != codec::Charset::kGbk && *charset != codec::Charset::kGb18030 &&
                   *charset != codec::Charset::kUtf8 && *charset != codec::Charset::kBig5 &&
                   *charset != codec::Charset::kWindows1252)) {
    return std::nullopt;
  }
  return static_cast<ReadAs>(*charset);
}

struct Word {
  std::size_t length = 0;  // 0: no encoded word here
  std::u16string text;
};

// The encoded word at text[at] ("=?").
Word EncodedWord(std::string_view text, std::size_t at) {
  // In "=?utf-8?B?5Lit?=", charset_end is the '?' after "utf-8", the kind is 'B', and the data
  // starts after the third '?'.
  const std::size_t charset_end = text.find('?', at + 2);
  if (charset_end == std::string_view::npos || charset_end + 2 >= text.size() ||
      text[charset_end + 2] != '?') {
    return {};
  }
  const char kind =
      static_cast<char>(std::toupper(static_cast<unsigned char>(text[charset_end + 1])));
  const std::size_t data_start = charset_end + 3;
  // The data runs to the first "?=" after its start.
  const std::size_t end = text.find("?=", data_start);
  if (end == std::string_view::npos || (kind != 'B' && kind != 'Q')) return {};
  // A language after "*" (RFC 2231) does not change the charset.
  std::string charset(text.substr(at + 2, charset_end - (at + 2)));
  // For example, "utf-8*zh" becomes "utf-8".
  charset = charset.substr(0, charset.find('*'));
  const std::optional<ReadAs> reading = CharsetNamed(charset);
  if (!reading) return {};

  const std::string_view data = text.substr(data_start, end - data_start);
  std::optional<std::string> bytes;
  if (kind == 'B') {
    // Empty B data decodes to no bytes instead of failing.
    bytes = data.empty() ? std::string() : Base64DecodeLenient(data);
  } else {
    std::string spaced(data);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    bytes = QuotedPrintableDecode(spaced);
    // Q data that quoted-printable rejects is kept as its bytes as they stand.
    if (!bytes) bytes = std::move(spaced);
  }
  if (!bytes) return {};
  // The length runs from "=?" through "?=". The bytes, read in the word's charset, come back as
  // UTF-8 text, which is decoded to UTF-16.
  return {end + 2 - at,
          codec::DecoderFor(codec::Charset::kUtf8).Decode(ReadBytes(*reading, *bytes)->text)};
}

}  // namespace

std::optional<std::u16string> MimeWordsDecode(std::string_view text) {
  std::u16string out;
  bool decoded = false;
  std::size_t plain_start = 0;  // of the text since the last encoded word
  std::size_t at = text.find("=?");
  while (at != std::string_view::npos) {
    const Word word = EncodedWord(text, at);
    // For a text that is not a word, the scan resumes one past this "=?", so "=?=?utf-8?..." still
    // finds the word that starts at the second one.
    if (word.length == 0) {
      at = text.find("=?", at + 1);
      continue;
    }
    std::string_view plain = text.substr(plain_start, at - plain_start);
    // Only white space between two decoded words is dropped. White space before the first word
    // stays.
    if (decoded && plain.find_first_not_of(" \t\r\n") == std::string_view::npos) plain = {};
    out += codec::DecoderFor(codec::Charset::kUtf8).Decode(plain);
    out += word.text;
    decoded = true;
    plain_start = at + word.length;
    at = text.find("=?", plain_start);
  }
  if (!decoded) return std::nullopt;
  // The plain text after the last word is appended as it is.
  out += codec::DecoderFor(codec::Charset::kUtf8).Decode(text.substr(plain_start));
  return out;
}

namespace {

void FindMimeWords(std::string_view text, const GuessContext&, const GuessLimits&, Pieces& pieces) {
  if (text.find("=?") == std::string_view::npos) return;
  if (std::optional<std::u16string> units = MimeWordsDecode(text)) {
    // The UTF-16 result goes back to UTF-8 for the piece.
    AddWholeIf(text, codec::EncoderFor(codec::Charset::kUtf8)->Encode(*units), pieces);
  }
}

}  // namespace

constexpr Form kMimeWordsForm = {"MIME解码", std::nullopt, Yields::kText, FindMimeWords};

}  // namespace quillet
