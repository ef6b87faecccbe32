#include "guess/corpus_encoders.h"

#include <cctype>
#include <cstdio>
#include <string>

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

std::string Utf8(const Text& text) { return std::string(Gb2312ToUtf8(text).View()); }

std::string Hex2(unsigned value, bool upper) {
  char pair[3];
  std::snprintf(pair, sizeof pair, upper ? "%02X" : "%02x", value & 0xFF);
  return pair;
}

// prefix and the two digits; written out, as GCC 12 warns wrongly of "literal" + string.
std::string Escaped(const char* prefix, unsigned value, bool upper = true) {
  std::string escaped(prefix);
  escaped += Hex2(value, upper);
  return escaped;
}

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

Text UrlComponent(const Text& text) { return PercentUtf8(text, "-_.!~*'()", false); }
Text UrlLowerCase(const Text& text) {
  std::string out(UrlComponent(text).View());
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
  std::string out;
  for (const char c : text.View()) {
    const auto b = static_cast<unsigned char>(c);
    out += b >= 0x80 || c == ' ' || c == '%' || c == '&' ? Escaped("%", b) : std::string(1, c);
  }
  return Text(out);
}
Text Form(const Text& text) { return PercentUtf8(text, "-_.*", true); }

Text Base64Of(const std::string& bytes) { return Base64Encode(ByteString(bytes)); }
Text Base64Gbk(const Text& text) { return Base64Encode(BytesFromText(text)); }
Text Base64Utf8(const Text& text) { return Base64Of(Utf8(text)); }
Text Base64UrlUtf8(const Text& text) {
  std::string b(Base64Of(Utf8(text)).View());
  for (char& c : b) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (b.ends_with('=')) b.pop_back();
  return Text(b);
}

// Base64 as mail writes it: lines of 76 characters.
Text Base64Lines(const Text& text) {
  const std::string flat(Base64Utf8(text).View());
  std::string out;
  for (std::size_t i = 0; i < flat.size(); i += 76) {
    if (i > 0) out += "\r\n";
    out += flat.substr(i, 76);
  }
  return Text(out);
}

Text HexUtf8(const Text& text) {
  std::string out;
  for (const char c : Utf8(text)) out += Hex2(static_cast<unsigned char>(c), false);
  return Text(out);
}
Text HexGbkSpaced(const Text& text) {
  std::string out;
  for (const char c : text.View()) {
    if (!out.empty()) out += ' ';
    out += Hex2(static_cast<unsigned char>(c), true);
  }
  return Text(out);
}

Text Mojibake(const Text& text) { return Gb2312ToUtf8(text); }
// UTF-8 shown as GBK by a decoder without GBK's user-defined areas, which turns each byte it
// cannot place into "?" (errors="replace" in Python) or leaves it out (errors="ignore"); or
// one that shows those areas, from which the copy drops the characters there.
enum class Loss { kReplaced, kIgnored, kDropped };
Text MojibakeLossy(const Text& text, Loss loss) {
  const std::string bytes(Gb2312ToUtf8(text).View());
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out += bytes[i++];
      continue;
    }
    const std::u16string pair =
        i + 1 < bytes.size() ? Utf16FromCodePage(936, bytes.substr(i, 2)) : std::u16string();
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
  int n = 0;
  return EscapeNonAscii(text, [&n](char32_t c) {
    if (c >= 0x4E00 && c <= 0x9FFF && n++ % 2 == 1) return "&#" + std::to_string(c) + ";";
    return std::string(GbkFromUtf16(std::u16string(1, static_cast<char16_t>(c))).View());
  });
}
Text HtmlEscape(const Text& text) {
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
    out += b >= 0x80 ? Escaped("\\x", b) : std::string(1, c);
  }
  return Text(out);
}
Text QuotedPrintable(const std::string& bytes) {
  std::string out;
  std::size_t line = 0;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    const std::string piece =
        (b >= 33 && b <= 126 && b != '=') || b == ' ' ? std::string(1, c) : Escaped("=", b);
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
Text UrlQuery(const Text& text) { return InUrl(UrlComponent(text)); }
Text InJson(const Text& text) {
  return TextJoin("{\"id\":7,\"title\":\"", text, "\",\"ok\":true}");
}
Text JsonDocument(const Text& text) { return InJson(JsonU(text)); }

}  // namespace

const std::vector<Encoder>& Encoders() {
  static const std::vector<Encoder> encoders = {
      {"url_gbk", UrlEncodeGbk, true},
      {"url_utf8", UrlEncodeUtf8, false},
      {"url_component", UrlComponent, true},
      {"url_lower_case", UrlLowerCase, true},
      {"url_gbk_web", UrlGbkWeb, false},
      {"form", Form, false},
      {"base64_gbk", Base64Gbk, true},
      {"base64_utf8", Base64Utf8, false},
      {"base64url", Base64UrlUtf8, true},
      {"base64_lines", Base64Lines, true},
      {"hex_utf8", HexUtf8, true},
      {"hex_gbk", HexGbkSpaced, false},
      {"hex_array", HexArray, false},
      {"mojibake", Mojibake, false},
      {"mojibake_replaced", MojibakeReplaced, false},
      {"mojibake_dropped", MojibakeDropped, false},
      {"mojibake_ignored", MojibakeIgnored, false},
      {"big5", Big5, false},
      {"script_escape", ScriptEscape, true},
      {"ncr", Ncr, false},
      {"html_decimal", HtmlDecimal, false},
      {"html_hex", HtmlHex, false},
      {"html_escape", HtmlEscape, true},
      {"sentence_refs", SentenceWithReferences, false},
      {"json_u", JsonU, false},
      {"java_u", JavaU, false},
      {"es6_u", Es6U, false},
      {"python_bytes", PythonBytes, false},
      {"c_bytes_gbk", CBytesGbk, false},
      {"qp_utf8", QpUtf8, false},
      {"qp_ascii", QpAscii, true},
      {"mime_b_utf8", MimeBUtf8, false},
      {"mime_b_gb2312", MimeBGb2312, false},
      {"mime_q_utf8", MimeQUtf8, false},
      {"mime_split", MimeWordsSplit, false},
      {"rc4", Rc4, true},
      {"url_query", UrlQuery, false, InUrl},
      {"json_document", JsonDocument, false, InJson},
  };
  return encoders;
}

}  // namespace quillet::corpus
