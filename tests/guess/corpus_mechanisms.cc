// The corpus's families of text as people paste it from tools, logs, databases, source code and
// mail: bytes written out in a notation, text shown in a code page it was not written in,
// simple ciphers and what copying leaves, encoded pieces inside other text, texts cut short.
// Code pages come from ICU itself, apart from the codec the guess reads them with.

#include <cstdio>
#include <string>
#include <vector>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/utf16.h"
#include "codec/utf8.h"
#include "guess/corpus_encoders.h"
#include "icu_reference.h"
#include "platform/edge_encoding.h"
#include "transforms/base64_encode.h"

namespace quillet::corpus {
namespace {

std::string Format(const char* format, unsigned value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

std::u16string Units(const std::string& utf8) {
  return codec::DecoderFor(codec::Charset::kUtf8).Decode(utf8);
}
std::string Utf8(const std::u16string& units) {
  return codec::EncoderFor(codec::Charset::kUtf8)->Encode(units);
}

// The bytes of a text in a code page, when it holds every character; else empty.
std::string EncodedIn(const char* code_page, const std::string& text) {
  std::string bytes = icu_reference::ConverterEncodeNamed(code_page, Units(text));
  if (Utf8(icu_reference::ConverterDecodeNamed(code_page, bytes)) != text) return {};
  return bytes;
}
std::string Gbk(const std::string& text) { return EncodedIn("windows-936-2000", text); }

// What a program that reads bytes in a code page shows: the text a person then copies.
std::string ShownIn(const char* code_page, const std::string& bytes) {
  return Utf8(icu_reference::ConverterDecodeNamed(code_page, bytes));
}

bool IsAscii(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Bytes written out in notations.

// hexdump -C: offset, sixteen bytes in two groups of eight, the bytes that are ASCII.
std::string HexdumpC(const std::string& text) {
  std::string out;
  for (std::size_t line = 0; line < text.size(); line += 16) {
    out += Format("%08x ", static_cast<unsigned>(line));
    std::string ascii;
    for (std::size_t k = 0; k < 16; ++k) {
      if (k == 8) out += ' ';
      if (line + k < text.size()) {
        const auto b = static_cast<unsigned char>(text[line + k]);
        out += Format(" %02x", b);
        ascii += b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '.';
      } else {
        out += "   ";
      }
    }
    out += "  |" + ascii + "|\n";
  }
  return out + Format("%08x", static_cast<unsigned>(text.size()));
}

// xxd: offset, eight groups of two bytes, two spaces, the bytes that are ASCII.
std::string Xxd(const std::string& text) {
  std::string out;
  for (std::size_t line = 0; line < text.size(); line += 16) {
    if (line > 0) out += '\n';
    out += Format("%08x:", static_cast<unsigned>(line));
    std::string ascii;
    for (std::size_t k = 0; k < 16; ++k) {
      if (k % 2 == 0) out += ' ';
      if (line + k < text.size()) {
        const auto b = static_cast<unsigned char>(text[line + k]);
        out += Format("%02x", b);
        ascii += b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '.';
      } else {
        out += "  ";
      }
    }
    out += "  " + ascii;
  }
  return out;
}

// Node prints at most 50 bytes of a Buffer; a longer text is none of this family's.
std::string NodeBuffer(const std::string& text) {
  if (text.size() > 50) return text;
  std::string out = "<Buffer";
  for (const char c : text) out += Format(" %02x", static_cast<unsigned char>(c));
  return out + ">";
}

std::string ByteList(const std::string& bytes, const char* open, const char* separator,
                     const char* close, const char* format, bool is_signed) {
  std::string out = open;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) out += separator;
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (is_signed && b >= 0x80) {
      out += Format("-%u", 256u - b);
    } else {
      out += Format(format, b);
    }
  }
  return out + close;
}
// Arrays.toString of Java's signed bytes.
std::string JavaBytes(const std::string& text) {
  return ByteList(text, "[", ", ", "]", "%u", true);
}
// list(b) in Python, Array.from in a script.
std::string IntList(const std::string& text) { return ByteList(text, "[", ", ", "]", "%u", false); }
// fmt.Println of a Go []byte.
std::string GoBytes(const std::string& text) { return ByteList(text, "[", " ", "]", "%u", false); }
// A C array of GBK bytes.
std::string CArrayGbk(const std::string& text) {
  const std::string bytes = Gbk(text);
  return bytes.empty() ? text : ByteList(bytes, "{", ", ", "}", "0x%02X", false);
}
std::string Binary(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (!out.empty()) out += ' ';
    for (int bit = 7; bit >= 0; --bit)
      out += (static_cast<unsigned char>(c) >> bit & 1) ? '1' : '0';
  }
  return out;
}
std::string HexRun(const std::string& bytes, const char* format) {
  std::string out;
  for (const char c : bytes) out += Format(format, static_cast<unsigned char>(c));
  return out;
}
// SQL's hexadecimal literals and PostgreSQL's bytea.
std::string SqlHex(const std::string& text) { return "X'" + HexRun(text, "%02X") + "'"; }
std::string MysqlHex(const std::string& text) { return "0x" + HexRun(text, "%02X"); }
std::string Bytea(const std::string& text) { return "\\x" + HexRun(text, "%02x"); }

// Each character past ASCII as a code point or unit in a notation.
template <typename Write>
std::string EachPastAscii(const std::string& text, Write write) {
  std::string out;
  const std::u16string units = Units(text);
  for (std::size_t k = 0; k < units.size();) {
    const std::size_t at = k;
    const char32_t c = codec::NextCodePoint(units, k);
    out += c < 0x80 ? std::string(1, static_cast<char>(c)) : write(c, units.substr(at, k - at));
  }
  return out;
}
std::string PerlX(const std::string& text) {
  return EachPastAscii(text, [](char32_t c, const std::u16string&) {
    return Format("\\x{%x}", static_cast<unsigned>(c));
  });
}
// RTF: each UTF-16 unit as a signed 16-bit number, then the character shown without Unicode.
std::string RtfUnicode(const std::string& text) {
  return EachPastAscii(text, [](char32_t, const std::u16string& units) {
    std::string out;
    for (const char16_t u : units) {
      out += "\\u" + std::to_string(static_cast<std::int16_t>(u)) + "?";
    }
    return out;
  });
}
// RTF's bytes of the document's code page: \'hh.
std::string RtfHexGbk(const std::string& text) {
  const std::string bytes = Gbk(text);
  if (bytes.empty()) return text;
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += b < 0x80 ? std::string(1, c) : Format("\\'%02x", b);
  }
  return out;
}
// Every character as U+XXXX, a space between them, as character tables write them.
std::string UPlus(const std::string& text) {
  std::string out;
  const std::u16string units = Units(text);
  for (std::size_t k = 0; k < units.size();) {
    if (!out.empty()) out += ' ';
    out += Format("U+%04X", static_cast<unsigned>(codec::NextCodePoint(units, k)));
  }
  return out;
}
// A log line that escapes each byte past ASCII as octal, as sshd's and journald's do.
std::string InSyslog(const std::string& text) {
  return "Dec 12 10:42:07 web01 sshd[812]: Invalid user " + text + " from 10.0.0.5 port 52734";
}
std::string OctalLog(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    escaped += b < 0x80 ? std::string(1, c) : Format("\\%03o", b);
  }
  return InSyslog(escaped);
}

// Text shown in another code page.

std::string Utf8AsCp437(const std::string& text) { return ShownIn("ibm-437", text); }
// Latin-1 as Java and Python decode it: bytes 80 to 9F are the C1 controls.
std::string Utf8AsLatin1(const std::string& text) { return ShownIn("ISO-8859-1", text); }
std::string Utf8As1251(const std::string& text) { return ShownIn("windows-1251", text); }
std::string GbkAsBig5(const std::string& text) {
  const std::string bytes = Gbk(text);
  return bytes.empty() || IsAscii(text) ? text : ShownIn("windows-950-2000", bytes);
}
std::string GbkAsCp437(const std::string& text) {
  const std::string bytes = Gbk(text);
  return bytes.empty() ? text : ShownIn("ibm-437", bytes);
}
// Notepad's UTF-8 with its byte-order mark, opened as GBK.
std::string Utf8BomAsGbk(const std::string& text) {
  return ShownIn("windows-936-2000", "\xEF\xBB\xBF" + text);
}
std::string PercentAll(const std::string& bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    const bool kept = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                      b == '-' || b == '_' || b == '.' || b == '~';
    out += kept ? std::string(1, c) : Format("%%%02X", b);
  }
  return out;
}
// UTF-8 shown as Windows-1252 ("Ã¤Â¸Â­"), then percent-encoded as UTF-8 again.
std::string WesternUtf8Url(const std::string& text) {
  return PercentAll(ShownIn("windows-1252", text));
}

// Ciphers and what copying leaves.

std::string Rot13(const std::string& text) {
  if (!IsAscii(text)) return text;
  std::string out = text;
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
  }
  return out;
}
std::string Base64Text(const std::string& bytes) {
  return std::string(Base64Encode(ByteString(bytes)).View());
}
// A zero-width space a page put into a long token to let it break, copied along with it.
std::string ZeroWidth(const std::string& text) {
  std::string b = Base64Text(text);
  const std::size_t at = b.size() / 2 / 4 * 4 + 3;
  if (at >= b.size()) return b;
  std::string split = b.substr(0, at);
  split += "\u200B";
  split += b.substr(at);
  return split;
}
std::string BomBase64(const std::string& text) { return Base64Text("\xEF\xBB\xBF" + text); }
// A byte-order mark copied from the start of a file.
std::string BomPasted(const std::string& text) { return "\uFEFF" + PercentAll(text); }

// Pieces inside other text, and text that only looks encoded.

// An identifier a sentence speaks of: it stays as it is.
std::string WithIdentifier(const std::string& text) {
  static const char* const kNames[] = {"returnCode", "fileName", "NoteBook", "typeList",
                                       "userId",     "getValue", "maxRetry", "isEnabled"};
  const std::string name = kNames[text.size() % std::size(kNames)];
  const std::u16string units = Units(text);
  const std::size_t half = units.size() / 2;
  const std::string before = Utf8(units.substr(0, half)), after = Utf8(units.substr(half));
  return before + " " + name + " " + after;
}
std::string InSessionCookie(const std::string& text) {
  return "Cookie: JSESSIONID=9F4C2B7E1A3D5F6B8C0E2A4D6F8B1C3E; lang=zh-CN; note=" + text;
}
// A document that quotes an encoding as its example.
std::string QuotingAnExample(const std::string& text) {
  return text + " For example, %D6%D0%CE%C4 is 中文 in GBK.";
}
// A Base64 value percent-encoded into a URL's query: "+", "/" and "=" become escapes.
std::string InQueryToken(const std::string& text) {
  return "https://api.example.com/v1/share?token=" + text + "&lang=zh";
}
std::string Base64InQuery(const std::string& text) {
  return InQueryToken(PercentAll(Base64Text(text)));
}

// Texts cut short.

// What is left of the text when its bytes end at size, without a character cut in two.
std::string WholeCharactersOf(const std::string& bytes, std::size_t size) {
  std::size_t end = std::min(size, bytes.size());
  while (end > 0 && end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) {
    --end;
  }
  return bytes.substr(0, end);
}
// Base64 that lost its last characters: what is left decodes to the bytes before the cut.
std::string Base64Cut(const std::string& text) {
  const std::string b = Base64Text(text);
  return b.size() > 8 ? b.substr(0, b.size() - 3) : text;
}
std::string Base64CutOriginal(const std::string& text) {
  std::string left = Base64Cut(text);
  std::erase(left, '=');
  const std::size_t rest = left.size() % 4;
  return WholeCharactersOf(text, left.size() / 4 * 3 + (rest >= 2 ? rest - 1 : 0));
}
// Percent-encoded UTF-8 cut inside its last character.
std::string PercentCut(const std::string& text) {
  const std::string escaped = PercentAll(text);
  if (IsAscii(text) || escaped.size() < 12) return text;
  return escaped.substr(0, escaped.size() - 3);
}
std::string PercentCutOriginal(const std::string& text) {
  return WholeCharactersOf(text, text.size() - 1);
}

}  // namespace

std::vector<Encoder> MechanismEncoders() {
  return {
      {"hexdump_c", HexdumpC, false},
      {"xxd", Xxd, false},
      {"node_buffer", NodeBuffer, false},
      {"java_bytes", JavaBytes, false},
      {"int_list", IntList, false},
      {"go_bytes", GoBytes, false},
      {"c_array_gbk", CArrayGbk, false},
      {"binary", Binary, false},
      {"sql_hex", SqlHex, false},
      {"mysql_hex", MysqlHex, false},
      {"bytea", Bytea, false},
      {"perl_x", PerlX, false},
      {"rtf_unicode", RtfUnicode, false},
      {"rtf_hex_gbk", RtfHexGbk, false},
      {"u_plus", UPlus, false},
      {"octal_log", OctalLog, false, InSyslog},
      {"utf8_as_cp437", Utf8AsCp437, false},
      {"utf8_as_latin1", Utf8AsLatin1, false},
      {"utf8_as_1251", Utf8As1251, false},
      {"gbk_as_big5", GbkAsBig5, false},
      {"gbk_as_cp437", GbkAsCp437, false},
      {"mojibake_bom", Utf8BomAsGbk, false},
      {"western_utf8_url", WesternUtf8Url, false},
      {"rot13", Rot13, false},
      {"zero_width", ZeroWidth, false},
      {"bom_base64", BomBase64, false},
      {"bom_pasted", BomPasted, false},
      {"identifier", WithIdentifier, false, WithIdentifier},
      {"session_cookie", InSessionCookie, false, InSessionCookie},
      {"quoted_example", QuotingAnExample, false, QuotingAnExample},
      {"base64_in_query", Base64InQuery, false, InQueryToken},
      {"base64_cut", Base64Cut, false, Base64CutOriginal},
      {"percent_cut", PercentCut, false, PercentCutOriginal},
  };
}

}  // namespace quillet::corpus
