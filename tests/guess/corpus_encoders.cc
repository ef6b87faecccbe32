/*
 * Builds the named table of encodings a corpus is made with; each is a function from UTF-8 text to
 * its encoded form. Most entries wrap a Text-to-Text function in OnGbk, which converts the UTF-8
 * input to GBK, encodes it and converts the result back to UTF-8. OnGbk passes through unchanged
 * any text that GBK cannot hold. The other entries take and give UTF-8 strings directly, using the
 * UTF-8, UTF-16 and code-point helpers here. Encoders() builds the table once and appends
 * MechanismEncoders() at its end.
 */
#include "guess/corpus_encoders.h"

#include <cctype>
#include <cstdio>
#include <string>

#include <idn2.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/utf16.h"
#include "icu_reference.h"
#include "platform/edge_encoding.h"
#include "transforms/base64_encode.h"
#include "transforms/char_references.h"
#include "transforms/chinese_script.h"
#include "transforms/rc4_encrypt.h"
#include "transforms/unicode_conversions.h"
#include "transforms/url_gbk.h"
#include "transforms/url_utf8.h"

namespace quillet::corpus {
namespace {

// Reads the Text's bytes with Gb2312ToUtf8 and copies the result; every encoder below that works
// on UTF-8 bytes starts here.
std::string Utf8(const Text& text) { return std::string(Gb2312ToUtf8(text).View()); }

// Only the low byte is printed, so Hex2(0x4E2D, true) gives "2D". ScriptEscape relies on this to
// split a unit into two pairs.
std::string Hex2(unsigned value, bool upper) {
  char pair[3];
  std::snprintf(pair, sizeof pair, upper ? "%02X" : "%02x", value & 0xFF);
  return pair;
}

// prefix and the two digits; written out, as GCC 12 warns wrongly of "literal" + string.
std::string Escaped(const char* prefix, unsigned value, bool upper = true) {
  // Escaped("%", 0xE4) gives "%E4", and Escaped("\x", 0xE4, false) gives "\xe4".
  std::string escaped(prefix);
  escaped += Hex2(value, upper);
  return escaped;
}

// Decodes the GBK text to UTF-16 and joins a high surrogate with the unit after it. For example,
// D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate at the very end stays
// as it is.
std::u32string CodePoints(const Text& text) {
  const std::u16string units = Utf16FromGbk(text);
  std::u32string points;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    points += c;
  }
  return points;
}

// Each non-ASCII character written by escape(code point); ASCII kept.
template <typename Escape>
Text EscapeNonAscii(const Text& text, Escape escape) {
  // ASCII is copied byte for byte; escape receives whole code points, so a complete pair reaches
  // it as one character.
  std::string out;
  for (const char32_t c : CodePoints(text)) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += escape(c);
    }
  }
  return Text(out);
}

// Works on the UTF-8 bytes. ASCII letters, digits and the bytes in keep stay as they are, and a
// space becomes '+' only when plus_for_space is set. Every other byte becomes %XX in upper case,
// so with Form, "中 a" gives "%E4%B8%AD+a".
Text PercentUtf8(const Text& text, const std::string& keep, bool plus_for_space) {
  std::string out;
  for (const char c : Utf8(text)) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
        keep.find(c) != std::string::npos) {
      out += c;
    } else if (c == ' ' && plus_for_space) {
      out += '+';
    } else {
      out += Escaped("%", b);
    }
  }
  return Text(out);
}

// Keeps the marks that encodeURIComponent leaves alone, so a space becomes %20.
Text UrlComponent(const Text& text) { return PercentUtf8(text, "-_.!~*'()", false); }
Text UrlLowerCase(const Text& text) {
  std::string out(UrlComponent(text).View());
  // UrlComponent writes two hex digits after every '%', so i + 1 and i + 2 are in range. Only
  // those digits are lowered, so %E4 becomes %e4.
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '%') {
      out[i + 1] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i + 1])));
      out[i + 2] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i + 2])));
    }
  }
  return Text(out);
}
// A GBK site's links: the bytes of Chinese characters escaped, ASCII as it is.
Text UrlGbkWeb(const Text& text) {
  // Works on the GBK bytes themselves. Any byte of 0x80 or more, and space, '%' and '&', become
  // %XX, while a trail byte below 0x80 stays a literal ASCII character.
  std::string out;
  for (const char c : text.View()) {
    const auto b = static_cast<unsigned char>(c);
    out += b >= 0x80 || c == ' ' || c == '%' || c == '&' ? Escaped("%", b) : std::string(1, c);
  }
  return Text(out);
}
// In form encoding, space becomes '+', and only "-_.*" stay among the marks.
Text Form(const Text& text) { return PercentUtf8(text, "-_.*", true); }

Text Base64Of(const std::string& bytes) { return Base64Encode(ByteString(bytes)); }
std::string Base64Text(const std::string& bytes) { return std::string(Base64Of(bytes).View()); }
// Base64Gbk encodes the GBK bytes and Base64Utf8 the UTF-8 bytes of the same text.
Text Base64Gbk(const Text& text) { return Base64Encode(BytesFromText(text)); }
Text Base64Utf8(const Text& text) { return Base64Of(Utf8(text)); }
Text Base64UrlUtf8(const Text& text) {
  // Swaps '+' and '/' for '-' and '_' and strips the padding, so "ab" gives YWI= and then YWI.
  std::string b(Base64Of(Utf8(text)).View());
  for (char& c : b) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (b.ends_with('=')) b.pop_back();
  return Text(b);
}

// Base64 as mail writes it: lines of 76 characters.
Text Base64Lines(const Text& text) {
  const std::string flat(Base64Utf8(text).View());
  std::string out;
  // Splits the text every 76 characters, with CRLF between chunks and none after the last; 80
  // characters give 76, CRLF, then 4.
  for (std::size_t i = 0; i < flat.size(); i += 76) {
    if (i > 0) out += "\r\n";
    out += flat.substr(i, 76);
  }
  return Text(out);
}

Text HexUtf8(const Text& text) {
  std::string out;
  // Writes lower-case pairs with no separator.
  for (const char c : Utf8(text)) out += Hex2(static_cast<unsigned char>(c), false);
  return Text(out);
}
Text HexGbkSpaced(const Text& text) {
  std::string out;
  for (const char c : text.View()) {
    // A space goes before every pair but the first, and the pairs are upper case.
    if (!out.empty()) out += ' ';
    out += Hex2(static_cast<unsigned char>(c), true);
  }
  return Text(out);
}

// Gives the GBK text's characters as UTF-8 bytes. Through OnGbk those bytes are then read back as
// GBK, which gives the garbled view.
Text Mojibake(const Text& text) { return Gb2312ToUtf8(text); }
// UTF-8 shown as GBK by a decoder without GBK's user-defined areas, which turns each byte it
// cannot place into "?" (errors="replace" in Python) or leaves it out (errors="ignore"); or
// one that shows those areas, from which the copy drops the characters there.
enum class Loss { kReplaced, kIgnored, kDropped };
// Walks the UTF-8 bytes two at a time, as GBK would read them. A pair is kept only when it reads
// as one unit that is neither U+FFFD nor in U+E000–U+F8FF, and its lead is not 0x80. Otherwise,
// under kDropped a user-defined pair is skipped whole. In any other case one byte becomes '?' (or
// is left out under kIgnored), and the walk moves on by one byte, so the next byte is tried as a
// lead.
Text MojibakeLossy(const Text& text, Loss loss) {
  const std::string bytes(Gb2312ToUtf8(text).View());
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out += bytes[i++];
      continue;
    }
    // A lead at the very end has no trail, so the empty pair fails every test and the byte is
    // replaced or left out.
    const std::u16string pair =
        i + 1 < bytes.size() ? Utf16FromGbk(Text(bytes.substr(i, 2))) : std::u16string();
    const bool user_defined = pair.size() == 1 && pair[0] >= 0xE000 && pair[0] <= 0xF8FF;
    if (pair.size() == 1 && pair[0] != 0xFFFD && !user_defined && lead != 0x80) {
      out += bytes.substr(i, 2);
      i += 2;
    } else if (loss == Loss::kDropped && user_defined) {
      i += 2;  // the character vanished
    } else {
      if (loss != Loss::kIgnored) out += '?';
      i += 1;
    }
  }
  return Text(out);
}
Text MojibakeReplaced(const Text& text) { return MojibakeLossy(text, Loss::kReplaced); }
Text MojibakeIgnored(const Text& text) { return MojibakeLossy(text, Loss::kIgnored); }
Text MojibakeDropped(const Text& text) { return MojibakeLossy(text, Loss::kDropped); }
Text Big5(const Text& text) { return TraditionalToBig5(text); }
// ECMAScript's escape(), as a page's script writes it.
Text ScriptEscape(const Text& text) {
  static const std::string kKept = "@*_+-./";
  std::string out;
  for (const char16_t unit : Utf16FromGbk(text)) {
    const bool alnum = (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') ||
                       (unit >= '0' && unit <= '9');
    if (alnum || (unit < 0x80 && kKept.find(static_cast<char>(unit)) != std::string::npos)) {
      out += static_cast<char>(unit);
    } else if (unit < 0x100) {
      out += Escaped("%", unit);
    } else {
      out += Escaped("%u", unit >> 8);
      out += Hex2(unit, true);
    }
  }
  return Text(out);
}
Text Ncr(const Text& text) { return AnsiToUnicodeText(text); }

Text HtmlDecimal(const Text& text) {
  // U+4E2D gives &#20013;, and HtmlHex below gives &#x4e2d;.
  return EscapeNonAscii(text, [](char32_t c) { return "&#" + std::to_string(c) + ";"; });
}
Text HtmlHex(const Text& text) {
  return EscapeNonAscii(text, [](char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "&#x%x;", static_cast<unsigned>(c));
    return std::string(buffer);
  });
}
// A sentence where some characters are references: every other Chinese character.
Text SentenceWithReferences(const Text& text) {
  // n counts only characters in U+4E00–U+9FFF, because the && stops before n++ for all others. So
  // the second, fourth and every later even-numbered CJK character become references. All other
  // characters are written back as GBK bytes.
  int n = 0;
  return EscapeNonAscii(text, [&n](char32_t c) {
    if (c >= 0x4E00 && c <= 0x9FFF && n++ % 2 == 1) return "&#" + std::to_string(c) + ";";
    return std::string(GbkFromUtf16(std::u16string(1, static_cast<char16_t>(c))).View());
  });
}
Text HtmlEscape(const Text& text) {
  // Runs over GBK bytes, whose trail bytes start at 0x40. So the four escaped ASCII marks are
  // never part of a two-byte character, and the apostrophe stays as it is.
  std::string out;
  for (const char c : text.View()) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return Text(out);
}

std::string JsonEscape(char32_t c) {
  const auto unit = [](unsigned u) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", u & 0xFFFF);
    return std::string(buffer);
  };
  if (c < 0x10000) return unit(c);
  c -= 0x10000;
  return unit(0xD800 + (c >> 10)) + unit(0xDC00 + (c & 0x3FF));
}
Text JsonU(const Text& text) { return EscapeNonAscii(text, JsonEscape); }
Text JavaU(const Text& text) {
  std::string out(JsonU(text).View());
  for (std::size_t i = 0; i + 5 < out.size(); ++i) {
    if (out[i] == '\\' && out[i + 1] == 'u') {
      for (std::size_t k = i + 2; k < i + 6; ++k) {
        out[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[k])));
      }
    }
  }
  return Text(out);
}
Text Es6U(const Text& text) {
  return EscapeNonAscii(text, [](char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\u{%X}", static_cast<unsigned>(c));
    return std::string(buffer);
  });
}
Text PythonBytes(const Text& text) {
  std::string out = "b'";
  // Escapes backslash and quote, keeps printable ASCII, and writes every other byte as lower-case
  // \xhh, newline included.
  for (const char c : Utf8(text)) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '\\' || b == '\'') {
      out += '\\';
      out += c;
    } else if (b >= 0x20 && b < 0x7F) {
      out += c;
    } else {
      out += Escaped("\\x", b, false);
    }
  }
  return Text(out + "'");
}
Text CBytesGbk(const Text& text) {
  std::string out;
  for (const char c : text.View()) {
    const auto b = static_cast<unsigned char>(c);
    // Escapes only bytes of 0x80 or more, in upper case, and leaves ASCII as it is.
    out += b >= 0x80 ? Escaped("\\x", b) : std::string(1, c);
  }
  return Text(out);
}
Text QuotedPrintable(const std::string& bytes) {
  std::string out;
  std::size_t line = 0;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // Keeps space and printable ASCII except '=', and writes any other byte as =XX.
    const std::string piece =
        (b >= 33 && b <= 126 && b != '=') || b == ' ' ? std::string(1, c) : Escaped("=", b);
    // A soft break =CRLF goes in before any piece that would push the line past 75 characters, so
    // an =XX escape is never split.
    if (line + piece.size() > 75) {
      out += "=\r\n";
      line = 0;
    }
    out += piece;
    line += piece.size();
  }
  return Text(out);
}
Text QpUtf8(const Text& text) { return QuotedPrintable(Utf8(text)); }
Text QpAscii(const Text& text) { return QuotedPrintable(std::string(text.View())); }
Text MimeBUtf8(const Text& text) { return TextJoin("=?UTF-8?B?", Base64Utf8(text), "?="); }
Text MimeBGb2312(const Text& text) { return TextJoin("=?GB2312?B?", Base64Gbk(text), "?="); }
// Space becomes '_', so '_' itself and every other non-alphanumeric byte are written as =XX.
Text MimeQUtf8(const Text& text) {
  std::string q;
  for (const char c : Utf8(text)) {
    const auto b = static_cast<unsigned char>(c);
    if (c == ' ') {
      q += '_';
    } else if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) {
      q += c;
    } else {
      q += Escaped("=", b);
    }
  }
  return Text("=?UTF-8?Q?" + q + "?=");
}
Text Rc4(const Text& text) { return Rc4Encrypt(text, Text()); }
Text HexArray(const Text& text) {
  std::string out;
  for (const char c : Utf8(text)) {
    if (!out.empty()) out += ", ";
    out += Escaped("0x", static_cast<unsigned char>(c), false);
  }
  return Text(out);
}
// Long MIME headers: one encoded word per few characters, the words on lines of their own.
Text MimeWordsSplit(const Text& text) {
  std::string out;
  const std::u16string units = Utf16FromGbk(text);
  // Each encoded word holds 12 UTF-16 units, and every word after the first starts on a new line
  // indented by a space.
  for (std::size_t i = 0; i < units.size(); i += 12) {
    if (!out.empty()) out += "\r\n ";
    const Text piece = GbkFromUtf16(units.substr(i, 12));
    out += std::string("=?utf-8?b?") + std::string(Base64Utf8(piece).View()) + "?=";
  }
  return Text(out);
}
Text InUrl(const Text& text) {
  return TextJoin("https://www.example.com/search?q=", text, "&page=2");
}
// UrlQuery puts its encoded text where InUrl puts the plain text, so the two share the same
// surroundings.
Text UrlQuery(const Text& text) { return InUrl(UrlComponent(text)); }
Text InJson(const Text& text) {
  return TextJoin("{\"id\":7,\"title\":\"", text, "\",\"ok\":true}");
}
Text JsonDocument(const Text& text) { return InJson(JsonU(text)); }

// The encoders above take and give GBK, as the report's own do: a person sees their output
// as a GBK page shows it.
// A text GBK cannot hold whole is none of theirs: it comes back as it was.
template <Text (*Encode)(const Text&)>
std::string OnGbk(const std::string& text) {
  // The round trip through GBK must give the text back exactly. Otherwise, for a text with an
  // emoji for example, the text is returned as it came, unencoded.
  const Text gbk = GbkFromUtf8(text);
  if (Utf8FromGbk(gbk) != text) return text;
  // Encode's GBK output is turned back into UTF-8, which is how a GBK page shows it.
  return Utf8FromGbk(Encode(gbk));
}

// What a page that shows bytes as Latin-1 (Windows-1252) shows.
std::string ShownAsLatin1(const std::string& bytes) {
  // Every byte maps to a character, so any bytes decode; for example, byte 0x80 gives €.
  return codec::DecoderFor(codec::Charset::kWindows1252).DecodeToUtf8(bytes);
}
std::string WesternUtf8(const std::string& text) { return ShownAsLatin1(text); }
std::string WesternGbk(const std::string& text) {
  const Text gbk = GbkFromUtf8(text);
  if (Utf8FromGbk(gbk) != text) return text;  // a text GBK cannot hold whole is none of GBK's
  return ShownAsLatin1(std::string(gbk.View()));
}
// The second pass reads the UTF-8 of the first pass as bytes again, so each non-ASCII byte grows
// once more.
std::string WesternTwice(const std::string& text) { return ShownAsLatin1(ShownAsLatin1(text)); }
std::string MojibakeTwice(const std::string& text) {
  return OnGbk<Mojibake>(OnGbk<Mojibake>(text));
}

std::string Utf16(const std::string& text, bool big_endian) {
  std::string bytes;
  // Writes each UTF-16 unit as two bytes with no byte-order mark. U+4E2D gives 2D 4E little-endian
  // and 4E 2D big-endian.
  for (const char16_t unit : codec::DecoderFor(codec::Charset::kUtf8).Decode(text)) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}
std::string Base64Utf16Le(const std::string& text) { return Base64Text(Utf16(text, false)); }
std::string Base64Utf16Be(const std::string& text) { return Base64Text(Utf16(text, true)); }
std::string HexUtf16Le(const std::string& text) {
  std::string out;
  for (const char c : Utf16(text, false)) out += Hex2(static_cast<unsigned char>(c), false);
  return out;
}

// Compressed, then Base64: window_bits as zlib takes them (gzip, zlib, raw deflate).
std::string Compressed(const std::string& text, int window_bits) {
  z_stream stream{};
  // window_bits follows zlib's convention: 16 + MAX_WBITS adds a gzip wrapper, MAX_WBITS adds a
  // zlib one, and a negative value gives raw deflate.
  deflateInit2(&stream, 9, Z_DEFLATED, window_bits, 8, Z_DEFAULT_STRATEGY);
  // deflateBound sizes the buffer so that a single deflate call with Z_FINISH can finish.
  // total_out then trims the buffer to what was written.
  std::string out(deflateBound(&stream, text.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return Base64Text(out);
}
std::string GzipBase64(const std::string& text) { return Compressed(text, 16 + MAX_WBITS); }
std::string ZlibBase64(const std::string& text) { return Compressed(text, MAX_WBITS); }
std::string DeflateBase64(const std::string& text) { return Compressed(text, -MAX_WBITS); }

std::string Base32(const std::string& text) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    // Bits come in eight at a time and leave in groups of five. Only the low bits matter, since
    // every read is masked with 31.
    bits = bits << 8 | static_cast<unsigned char>(c);
    count += 8;
    while (count >= 5) {
      count -= 5;
      out += kAlphabet[bits >> count & 31];
    }
  }
  // The remaining bits are padded with zeros, and the output with '=' up to a multiple of eight.
  // For example, "a" (0x61) gives 01100 = M, then 001 shifted to 00100 = E, then six '='.
  if (count > 0) out += kAlphabet[bits << (5 - count) & 31];
  while (out.size() % 8 != 0) out += '=';
  return out;
}

// A word as a domain's label, as IDNA writes it; a text no label can hold stays as it is.
std::string InDomain(const std::string& text) { return "https://www." + text + ".cn/"; }
std::string PunycodeDomain(const std::string& text) {
  // Letters only: spaces and punctuation (which IDNA would map to dots) make no label.
  const std::u16string units = codec::DecoderFor(codec::Charset::kUtf8).Decode(text);
  // Rejects any ASCII unit that is not a letter, and any other unit below 0x3400 or from 0xFE00
  // up.
  if (std::any_of(units.begin(), units.end(), [](char16_t u) {
        return u < 0x80 ? !std::isalpha(u) : u < 0x3400 || u >= 0xFE00;
      })) {
    return text;
  }
  char* ascii = nullptr;
  // On any libidn2 error the text stays as it is. Otherwise the ASCII label is copied and the
  // buffer libidn2 allocated is released with free.
  if (idn2_to_ascii_8z(text.c_str(), &ascii, IDN2_NONTRANSITIONAL) != IDN2_OK) return text;
  std::string label(ascii);
  std::free(ascii);
  return InDomain(label);
}

std::string Utf7(const std::string& text, char shift, char slash) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::u16string run;
  // Writes a pending run as the shift character, then its 16-bit units in six-bit groups of the
  // Base64 alphabet with '/' swapped for slash. Leftover bits are zero-padded and a closing '-' is
  // added. U+4E2D gives groups 19, 34 and 52, so "+Ti0-" in plain UTF-7.
  const auto flush = [&] {
    if (run.empty()) return;
    std::uint32_t bits = 0;
    int count = 0;
    out += shift;
    for (const char16_t unit : run) {
      bits = bits << 16 | unit;
      count += 16;
      while (count >= 6) {
        count -= 6;
        const char c = kAlphabet[bits >> count & 63];
        out += c == '/' ? slash : c;
      }
    }
    if (count > 0) {
      const char c = kAlphabet[bits << (6 - count) & 63];
      out += c == '/' ? slash : c;
    }
    out += '-';
    run.clear();
  };
  for (const char16_t unit : codec::DecoderFor(codec::Charset::kUtf8).Decode(text)) {
    // The shift character itself joins the run, so '+' comes out as "+ACs-". Control characters
    // such as newline are encoded as well.
    if (unit >= 0x20 && unit < 0x7F && unit != static_cast<char16_t>(shift)) {
      flush();
      out += static_cast<char>(unit);
    } else {
      run += unit;
    }
  }
  flush();
  return out;
}
std::string Utf7Text(const std::string& text) { return Utf7(text, '+', '/'); }
std::string ImapUtf7(const std::string& text) { return Utf7(text, '&', ','); }

std::string OctalUtf8(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      char octal[8];
      // Each high byte becomes a backslash and three octal digits, so 0xE4 gives \344.
      std::snprintf(octal, sizeof octal, "\\%03o", b);
      out += octal;
    }
  }
  return out;
}

std::string CssEscape(const std::string& text) {
  std::string out;
  const std::u16string units = codec::DecoderFor(codec::Charset::kUtf8).Decode(text);
  for (std::size_t k = 0; k < units.size();) {
    // NextCodePoint moves k past the character it reads; the loop has no other step.
    const char32_t c = codec::NextCodePoint(units, k);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      char escape[16];
      // Writes upper-case hex with a trailing space to end the escape, so U+4E2D gives "\4E2D ".
      std::snprintf(escape, sizeof escape, "\\%X ", static_cast<unsigned>(c));
      out += escape;
    }
  }
  return out;
}

// A token whose payload carries the text: its header and payload decoded, the signature kept.
constexpr char kJwtHeader[] = "{\"alg\":\"HS256\",\"typ\":\"JWT\"}";
constexpr char kJwtSignature[] = "SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c";
std::string JwtPayload(const std::string& text) {
  return "{\"sub\":\"1234567890\",\"name\":\"" + text + "\",\"iat\":1516239022}";
}
// Gives Base64 with the URL-safe alphabet and no padding, as the token's parts use.
std::string Base64UrlText(const std::string& bytes) {
  std::string b = Base64Text(bytes);
  for (char& c : b) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (b.ends_with('=')) b.pop_back();
  return b;
}
std::string Jwt(const std::string& text) {
  // Encodes the header and payload, keeping the signature as a fixed string. JwtDecoded gives the
  // same three parts with the header and payload left as plain JSON.
  return Base64UrlText(kJwtHeader) + "." + Base64UrlText(JwtPayload(text)) + "." + kJwtSignature;
}
std::string JwtDecoded(const std::string& text) {
  return std::string(kJwtHeader) + "." + JwtPayload(text) + "." + kJwtSignature;
}

// JSON whose backslashes were doubled by being written into JSON again.
std::string JsonDoubled(const std::string& text) {
  std::string out;
  for (const char c : OnGbk<JsonDocument>(text)) {
    out += c;
    if (c == '\\') out += '\\';
  }
  return out;
}
std::string InJsonText(const std::string& text) { return OnGbk<InJson>(text); }

// Percent-encoded GB18030, with a character GBK lacks, which takes four bytes.
std::string WithEmoji(const std::string& text) { return text + "😀"; }
std::string UrlGb18030(const std::string& text) {
  std::string out;
  // ICU's gb18030 converter writes the emoji as four bytes. Every output byte, ASCII included, is
  // then percent-escaped in upper case.
  const std::string bytes = icu_reference::ConverterEncodeNamed(
      "gb18030", codec::DecoderFor(codec::Charset::kUtf8).Decode(WithEmoji(text)));
  for (const char c : bytes) out += Escaped("%", static_cast<unsigned char>(c));
  return out;
}
std::string Base64Emoji(const std::string& text) { return Base64Text(WithEmoji(text)); }

// Pieces in their surroundings: the rest of the line stays as it is.
std::string InUrlPath(const std::string& text) {
  // Each piece encoder puts its encoded text in a fixed line. The matching In function given in
  // the table puts the plain text in the same line.
  return "https://bbs.example.cn/forum/" + text + "/list.html?page=3";
}
std::string UrlPathGbk(const std::string& text) { return InUrlPath(OnGbk<UrlGbkWeb>(text)); }
std::string InCookie(const std::string& text) {
  return "Cookie: sid=8f14e45fceea167a; nick=" + text + "; theme=dark";
}
std::string CookieBase64(const std::string& text) { return InCookie(Base64Text(text)); }
std::string InHtml(const std::string& text) {
  return "<a href=\"/item/42\" title=\"" + text + "\">详情</a>";
}
std::string HtmlAttribute(const std::string& text) { return InHtml(OnGbk<HtmlDecimal>(text)); }
std::string InMail(const std::string& text) { return "Subject: " + text; }
std::string MailHeader(const std::string& text) { return InMail(OnGbk<MimeBUtf8>(text)); }
std::string InLog(const std::string& text) {
  return "2026-12-12 10:42:07 INFO api user=alice msg=" + text + " status=200";
}
std::string LogBase64(const std::string& text) { return InLog(Base64Text(text)); }
std::string InForm(const std::string& text) { return "user=alice&comment=" + text + "&submit=1"; }
std::string FormPost(const std::string& text) { return InForm(OnGbk<Form>(text)); }

}  // namespace

const std::vector<Encoder>& Encoders() {
  // Built once, on the first call, as a function-local static. The entries keep their order, and
  // MechanismEncoders() is appended after them.
  static const std::vector<Encoder> encoders = [] {
    // Each entry is a name, a function from UTF-8 to UTF-8 and a flag. Some also have a function
    // that gives the plain text in the same surroundings as the encoded one.
    std::vector<Encoder> all = {
        {"url_gbk", OnGbk<UrlEncodeGbk>, true},
        {"url_utf8", OnGbk<UrlEncodeUtf8>, false},
        {"url_component", OnGbk<UrlComponent>, true},
        {"url_lower_case", OnGbk<UrlLowerCase>, true},
        {"url_gbk_web", OnGbk<UrlGbkWeb>, false},
        {"form", OnGbk<Form>, false},
        {"base64_gbk", OnGbk<Base64Gbk>, true},
        {"base64_utf8", OnGbk<Base64Utf8>, false},
        {"base64url", OnGbk<Base64UrlUtf8>, true},
        {"base64_lines", OnGbk<Base64Lines>, true},
        {"hex_utf8", OnGbk<HexUtf8>, true},
        {"hex_gbk", OnGbk<HexGbkSpaced>, false},
        {"hex_array", OnGbk<HexArray>, false},
        {"mojibake", OnGbk<Mojibake>, false},
        {"mojibake_replaced", OnGbk<MojibakeReplaced>, false},
        {"mojibake_dropped", OnGbk<MojibakeDropped>, false},
        {"mojibake_ignored", OnGbk<MojibakeIgnored>, false},
        {"big5", OnGbk<Big5>, false},
        {"script_escape", OnGbk<ScriptEscape>, true},
        {"ncr", OnGbk<Ncr>, false},
        {"html_decimal", OnGbk<HtmlDecimal>, false},
        {"html_hex", OnGbk<HtmlHex>, false},
        {"html_escape", OnGbk<HtmlEscape>, true},
        {"sentence_refs", OnGbk<SentenceWithReferences>, false},
        {"json_u", OnGbk<JsonU>, false},
        {"java_u", OnGbk<JavaU>, false},
        {"es6_u", OnGbk<Es6U>, false},
        {"python_bytes", OnGbk<PythonBytes>, false},
        {"c_bytes_gbk", OnGbk<CBytesGbk>, false},
        {"qp_utf8", OnGbk<QpUtf8>, false},
        {"qp_ascii", OnGbk<QpAscii>, true},
        {"mime_b_utf8", OnGbk<MimeBUtf8>, false},
        {"mime_b_gb2312", OnGbk<MimeBGb2312>, false},
        {"mime_q_utf8", OnGbk<MimeQUtf8>, false},
        {"mime_split", OnGbk<MimeWordsSplit>, false},
        {"rc4", OnGbk<Rc4>, true},
        {"url_query", OnGbk<UrlQuery>, false, OnGbk<InUrl>},
        {"json_document", OnGbk<JsonDocument>, false, InJsonText},
        // The web's other forms, in Unicode.
        {"western_utf8", WesternUtf8, false},
        {"western_gbk", WesternGbk, false},
        {"western_twice", WesternTwice, false},
        {"mojibake_twice", MojibakeTwice, false},
        {"base64_utf16le", Base64Utf16Le, true},
        {"base64_utf16be", Base64Utf16Be, false},
        {"hex_utf16le", HexUtf16Le, false},
        {"gzip_base64", GzipBase64, true},
        {"zlib_base64", ZlibBase64, true},
        {"deflate_base64", DeflateBase64, true},
        {"base32", Base32, true},
        {"punycode", PunycodeDomain, false, InDomain},
        {"utf7", Utf7Text, false},
        {"imap_utf7", ImapUtf7, false},
        {"octal_utf8", OctalUtf8, false},
        {"css_escape", CssEscape, false},
        {"jwt", Jwt, false, JwtDecoded},
        {"json_doubled", JsonDoubled, false, InJsonText},
        {"url_gb18030", UrlGb18030, false, WithEmoji},
        {"base64_emoji", Base64Emoji, false, WithEmoji},
        // Pieces in their surroundings.
        {"url_path_gbk", UrlPathGbk, false, InUrlPath},
        {"cookie_base64", CookieBase64, false, InCookie},
        {"html_attribute", HtmlAttribute, false, InHtml},
        {"mail_header", MailHeader, false, InMail},
        {"log_base64", LogBase64, false, InLog},
        {"form_post", FormPost, false, InForm},
    };
    for (const Encoder& e : MechanismEncoders()) all.push_back(e);
    return all;
  }();
  return encoders;
}

}  // namespace quillet::corpus
