// The report's rows: which transform, on which form of the test text, under which label.

#include "report/report_rows.h"

#include "transforms/base64_decode.h"
#include "transforms/base64_encode.h"
#include "transforms/char_references.h"
#include "transforms/chinese_script.h"
#include "transforms/rc4_decrypt.h"
#include "transforms/rc4_encrypt.h"
#include "transforms/script_escapes.h"
#include "transforms/unicode_conversions.h"
#include "transforms/url_gbk.h"
#include "transforms/url_utf8.h"

namespace quillet {
namespace {

// A row as written down: a plain function, so that the table is a constant.
struct RowEntry {
  int number;
  const char* label;
  Text (*transform)(Text& source);
};

// Labels are GBK; each comment gives the label as it reads.
constexpr RowEntry kRows[] = {
    {1, "RC4\xBC\xD3\xC3\xDC",  // RC4加密
     [](Text& s) { return Rc4Encrypt(s, Text()); }},
    {2, "RC4\xBD\xE2\xC3\xDC",  // RC4解密
     [](Text& s) { return Rc4Decrypt(s, Text()); }},
    {3, "URL\xB1\xE0\xC2\xEBGBK",  // URL编码GBK
     [](Text& s) { return UrlEncodeGbk(s); }},
    {4, "URL\xBD\xE2\xC2\xEBGBK",  // URL解码GBK
     [](Text& s) { return UrlDecodeGbk(s); }},
    {5, "\xBC\xF2\xCC\xE5\xB5\xBD\xB7\xB1\xCC\xE5",  // 简体到繁体
     [](Text& s) { return SimplifiedToTraditional(s); }},
    {6, "\xB7\xB1\xCC\xE5\xB5\xBD\xBC\xF2\xCC\xE5",  // 繁体到简体
     [](Text& s) { return TraditionalToSimplified(s); }},
    {7, "BASE64\xB1\xE0\xC2\xEB",  // BASE64编码
     [](Text& s) { return Base64Encode(BytesFromText(s)); }},
    {8, "BASE64\xBD\xE2\xC2\xEB",  // BASE64解码
     [](Text& s) { return TextFromBytes(Base64Decode(s)); }},
    {9, "BIG5\xB5\xBD\xB7\xB1\xCC\xE5",  // BIG5到繁体
     [](Text& s) { return Big5ToTraditional(s); }},
    {10, "BIG5\xB5\xBD\xBC\xF2\xCC\xE5",  // BIG5到简体
     [](Text& s) { return Big5ToSimplified(s); }},
    {11,
     "\xB7\xB1\xCC\xE5\xB5\xBD"
     "BIG5",  // 繁体到BIG5
     [](Text& s) { return TraditionalToBig5(s); }},
    {12,
     "\xBC\xF2\xCC\xE5\xB5\xBD"
     "BIG5",  // 简体到BIG5
     [](Text& s) { return SimplifiedToBig5(s); }},
    {13, "Ansi\xB5\xBDUtf8",  // Ansi到Utf8
     [](Text& s) { return TextFromBytes(AnsiToUtf8(s)); }},
    {14,
     "Utf8\xB5\xBD"
     "Ansi",  // Utf8到Ansi
     [](Text& s) { return Utf8ToAnsi(BytesFromText(s)); }},
    {15,
     "usc2\xB5\xBD"
     "ansi",  // usc2到ansi
     [](Text& s) { return Ucs2ToAnsi(s); }},
    {16, "ansi\xB5\xBDusc2",  // ansi到usc2
     [](Text& s) { return AnsiToUcs2(s); }},
    {17, "URL\xB1\xE0\xC2\xEBUTF8",  // URL编码UTF8
     [](Text& s) { return UrlEncodeUtf8(s); }},
    {18, "URL\xBD\xE2\xC2\xEBUTF8",  // URL解码UTF8
     [](Text& s) { return UrlDecodeUtf8(s); }},
    {19, "Ansi\xB5\xBDUnicode_\xCE\xC4\xB1\xBE\xD0\xCD",  // Ansi到Unicode_文本型
     [](Text& s) { return AnsiToUnicodeText(s); }},
    {20,
     "Unicode\xB5\xBD"
     "Ansi_\xCE\xC4\xB1\xBE\xD0\xCD",  // Unicode到Ansi_文本型
     [](Text& s) { return UnicodeTextToAnsi(s); }},
    {21, "ASCII\xB5\xBDUnicode",  // ASCII到Unicode
     [](Text& s) { return TextFromBytes(AsciiToUnicode(s)); }},
    {22, "\xB1\xE0\xC2\xEB_Unicode\xB5\xBDUtf8",  // 编码_Unicode到Utf8
     [](Text& s) { return TextFromBytes(UnicodeToUtf8(BytesFromText(s))); }},
    {23, "Utf8\xB5\xBDUnicode",  // Utf8到Unicode
     [](Text& s) { return TextFromBytes(Utf8ToUnicode(BytesFromText(s))); }},
    {24, "Ansi\xB5\xBDUnicode",  // Ansi到Unicode
     [](Text& s) { return TextFromBytes(AnsiToUnicode(s)); }},
    {25,
     "Unicode\xB5\xBD"
     "Ansi",  // Unicode到Ansi
     [](Text& s) { return UnicodeToAnsi(BytesFromText(s)); }},
    {26, "gb2312\xB5\xBDutf8",  // gb2312到utf8
     [](Text& s) { return Gb2312ToUtf8(s); }},
    {27, "utf8\xB5\xBDgb2312",  // utf8到gb2312
     [](Text& s) { return Utf8ToGb2312(s); }},
};

std::vector<ReportRow> RowsOfTable() {
  std::vector<ReportRow> rows;
  for (const RowEntry& row : kRows) rows.push_back({row.number, row.label, row.transform});
  return rows;
}

}  // namespace

// Made on first use, so that no static of another file can see them unmade.
std::span<const ReportRow> StandardReportRows() {
  static const std::vector<ReportRow> rows = RowsOfTable();
  return rows;
}

std::vector<ReportRow> ReportRowsWithRc4Key(const Text& key) {
  std::vector<ReportRow> rows = RowsOfTable();
  rows[0].transform = [key](Text& s) { return Rc4Encrypt(s, key); };
  rows[1].transform = [key](Text& s) { return Rc4Decrypt(s, key); };
  return rows;
}

Text LabelLine(int number, std::string_view label) {
  constexpr int kLastRow = 27;
  Text line("  ");
  line.Append(label);
  line.Append(number == kLastRow ? " \r\n" : "\r\n");
  return line;
}

}  // namespace quillet
