/*
 * Decodes MIME encoded words ("=?charset?B?data?=" or "?Q?") found anywhere in a text into UTF-16.
 * MimeWordsDecode scans for each "=?" and asks EncodedWord to parse and decode the word there. It
 * copies the plain stretches between words through code page 936. EncodedWord maps the charset
 * name to a code page, decodes the Base64 or Q data, and converts the bytes. A text with no
 * decodable word gives nothing.
 */
#include "guess/mime_words.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "guess/base64_lenient.h"
#include "guess/quoted_printable.h"
#include "platform/edge_encoding.h"

namespace quillet {
namespace {

constexpr std::uint32_t kLatin1 = 1;  // not a code page the services know: decoded here

std::optional<std::uint32_t> CodePageOf(std::string charset) {
  // Charset names match without regard to case, so "UTF-8" and "utf-8" both give 65001.
  std::transform(charset.begin(), charset.end(), charset.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (charset == "gb2312" || charset == "gbk" || charset == "gb18030" || charset == "cp936" ||
      charset == "x-gbk" || charset == "euc-cn") {
    return 936;
  }
  if (charset == "utf-8" || charset == "utf8") return 65001;
  if (charset == "big5" || charset == "cp950" || charset == "big5-hkscs") return 950;
  if (charset == "us-ascii" || charset == "iso-8859-1" || charset == "latin1") return kLatin1;
  return std::nullopt;
}

struct Word {
  std::size_t length = 0;  // 0: no encoded word here
  std::u16string text;
};

// The encoded word at text[at] ("=?").
Word EncodedWord(std::string_view text, std::size_t at) {
  const std::size_t charset_end = text.find('?', at + 2);
  // The charset must be followed by "?", one encoding letter and another "?". "=?gbk?B?"
  // qualifies; "=?gbk?" does not.
  if (charset_end == std::string_view::npos || charset_end + 2 >= text.size() ||
      text[charset_end + 2] != '?') {
    return {};
  }
  const char kind =
      static_cast<char>(std::toupper(static_cast<unsigned char>(text[charset_end + 1])));
  const std::size_t data_start = charset_end + 3;
  const std::size_t end = text.find("?=", data_start);
  // Without a closing "?=", or with an encoding other than B or Q, no word starts here.
  if (end == std::string_view::npos || (kind != 'B' && kind != 'Q')) return {};
  // A language after "*" (RFC 2231) does not change the charset.
  std::string charset(text.substr(at + 2, charset_end - (at + 2)));
  charset = charset.substr(0, charset.find('*'));
  const std::optional<std::uint32_t> code_page = CodePageOf(charset);
  if (!code_page) return {};

  const std::string_view data = text.substr(data_start, end - data_start);
  std::optional<std::string> bytes;
  if (kind == 'B') {
    // An empty B payload decodes to no bytes rather than failing.
    bytes = data.empty() ? std::string() : Base64DecodeLenient(data);
  } else {
    std::string spaced(data);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    bytes = QuotedPrintableDecode(spaced);
    // Q data with no escape makes QuotedPrintableDecode return empty. The data, with its
    // underscores turned into spaces, is then taken as the bytes.
    if (!bytes) bytes = std::move(spaced);
  }
  if (!bytes) return {};
  // The length runs from "=?" through "?=", so the caller resumes right after the word.
  Word word{end + 2 - at, {}};
  if (*code_page == kLatin1) {
    // Latin-1 bytes are their own code points, so each byte becomes one unit.
    for (const char c : *bytes) word.text += static_cast<char16_t>(static_cast<unsigned char>(c));
  } else {
    word.text = Utf16FromCodePage(*code_page, *bytes);
  }
  return word;
}

}  // namespace

std::optional<std::u16string> MimeWordsDecode(std::string_view text) {
  std::u16string out;
  bool decoded = false;
  std::size_t plain_start = 0;  // of the text since the last encoded word
  std::size_t at = text.find("=?");
  while (at != std::string_view::npos) {
    const Word word = EncodedWord(text, at);
    // A "=?" that starts no valid word stays in the plain text, and the search moves one byte on.
    if (word.length == 0) {
      at = text.find("=?", at + 1);
      continue;
    }
    std::string_view plain = text.substr(plain_start, at - plain_start);
    // Whitespace alone between two encoded words is dropped, so the words join: "=?utf-8?Q?a?=
    // =?utf-8?Q?b?=" gives "ab".
    if (decoded && plain.find_first_not_of(" \t\r\n") == std::string_view::npos) plain = {};
    out += Utf16FromCodePage(936, plain);
    out += word.text;
    decoded = true;
    plain_start = at + word.length;
    at = text.find("=?", plain_start);
  }
  // The result is empty unless at least one word decoded.
  if (!decoded) return std::nullopt;
  // The tail after the last word goes through code page 936 as well.
  out += Utf16FromCodePage(936, text.substr(plain_start));
  return out;
}

}  // namespace quillet
