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
  // The row's name in the enum; its number is Number(row), and the static_asserts below tie that
  // number to the entry's place in kRows.
  Row row;
  // GBK bytes in static storage; ReportRow.label points at them without copying, so the pointer
  // stays valid for the whole run of the program.
  const char* label;
  // A plain function pointer, so that each captureless lambda converts to it and kRows stays
  // constexpr. The source is taken by non-const reference so that a transform can change the test
  // text that the later rows see.
  Text (*transform)(Text& source);
};

// Labels are GBK; each comment gives the label as it reads.
constexpr RowEntry kRows[] = {
    {Row::kRc4Encrypt, "RC4\xBC\xD3\xC3\xDC",  // RC4加密
     [](Text& s) { return Rc4Encrypt(s, Text()); }},
    {Row::kRc4Decrypt, "RC4\xBD\xE2\xC3\xDC",  // RC4解密
     [](Text& s) { return Rc4Decrypt(s, Text()); }},
    {Row::kUrlEncodeGbk, "URL\xB1\xE0\xC2\xEBGBK",  // URL编码GBK
     [](Text& s) { return UrlEncodeGbk(s); }},
    {Row::kUrlDecodeGbk, "URL\xBD\xE2\xC2\xEBGBK",  // URL解码GBK
     [](Text& s) { return UrlDecodeGbk(s); }},
    {Row::kSimplifiedToTraditional, "\xBC\xF2\xCC\xE5\xB5\xBD\xB7\xB1\xCC\xE5",  // 简体到繁体
     [](Text& s) { return SimplifiedToTraditional(s); }},
    {Row::kTraditionalToSimplified, "\xB7\xB1\xCC\xE5\xB5\xBD\xBC\xF2\xCC\xE5",  // 繁体到简体
     [](Text& s) { return TraditionalToSimplified(s); }},
    {Row::kBase64Encode, "BASE64\xB1\xE0\xC2\xEB",  // BASE64编码
     [](Text& s) { return Base64Encode(BytesFromText(s)); }},
    {Row::kBase64Decode, "BASE64\xBD\xE2\xC2\xEB",  // BASE64解码
     [](Text& s) { return TextFromBytes(Base64Decode(s)); }},
    {Row::kBig5ToTraditional, "BIG5\xB5\xBD\xB7\xB1\xCC\xE5",  // BIG5到繁体
     [](Text& s) { return Big5ToTraditional(s); }},
    {Row::kBig5ToSimplified, "BIG5\xB5\xBD\xBC\xF2\xCC\xE5",  // BIG5到简体
     [](Text& s) { return Big5ToSimplified(s); }},
    {Row::kTraditionalToBig5,
     "\xB7\xB1\xCC\xE5\xB5\xBD"
     "BIG5",  // 繁体到BIG5
     [](Text& s) { return TraditionalToBig5(s); }},
    {Row::kSimplifiedToBig5,
     "\xBC\xF2\xCC\xE5\xB5\xBD"
     "BIG5",  // 简体到BIG5
     [](Text& s) { return SimplifiedToBig5(s); }},
    {Row::kAnsiToUtf8, "Ansi\xB5\xBDUtf8",  // Ansi到Utf8
     [](Text& s) { return TextFromBytes(AnsiToUtf8(s)); }},
    {Row::kUtf8ToAnsi,
     "Utf8\xB5\xBD"
     "Ansi",  // Utf8到Ansi
     [](Text& s) { return Utf8ToAnsi(BytesFromText(s)); }},
    {Row::kUcs2ToAnsi,
     "usc2\xB5\xBD"
     "ansi",  // usc2到ansi
     [](Text& s) { return Ucs2ToAnsi(s); }},
    {Row::kAnsiToUcs2, "ansi\xB5\xBDusc2",  // ansi到usc2
     [](Text& s) { return AnsiToUcs2(s); }},
    {Row::kUrlEncodeUtf8, "URL\xB1\xE0\xC2\xEBUTF8",  // URL编码UTF8
     [](Text& s) { return UrlEncodeUtf8(s); }},
    {Row::kUrlDecodeUtf8, "URL\xBD\xE2\xC2\xEBUTF8",  // URL解码UTF8
     [](Text& s) { return UrlDecodeUtf8(s); }},
    {Row::kAnsiToUnicodeText,
     "Ansi\xB5\xBDUnicode_\xCE\xC4\xB1\xBE\xD0\xCD",  // Ansi到Unicode_文本型
     [](Text& s) { return AnsiToUnicodeText(s); }},
    {Row::kUnicodeTextToAnsi,
     "Unicode\xB5\xBD"
     "Ansi_\xCE\xC4\xB1\xBE\xD0\xCD",  // Unicode到Ansi_文本型
     [](Text& s) { return UnicodeTextToAnsi(s); }},
    {Row::kAsciiToUnicode, "ASCII\xB5\xBDUnicode",  // ASCII到Unicode
     [](Text& s) { return TextFromBytes(AsciiToUnicode(s)); }},
    {Row::kUnicodeToUtf8, "\xB1\xE0\xC2\xEB_Unicode\xB5\xBDUtf8",  // 编码_Unicode到Utf8
     [](Text& s) { return TextFromBytes(UnicodeToUtf8(BytesFromText(s))); }},
    {Row::kUtf8ToUnicode, "Utf8\xB5\xBDUnicode",  // Utf8到Unicode
     [](Text& s) { return TextFromBytes(Utf8ToUnicode(BytesFromText(s))); }},
    {Row::kAnsiToUnicode, "Ansi\xB5\xBDUnicode",  // Ansi到Unicode
     [](Text& s) { return TextFromBytes(AnsiToUnicode(s)); }},
    {Row::kUnicodeToAnsi,
     "Unicode\xB5\xBD"
     "Ansi",  // Unicode到Ansi
     [](Text& s) { return UnicodeToAnsi(BytesFromText(s)); }},
    {Row::kGb2312ToUtf8, "gb2312\xB5\xBDutf8",  // gb2312到utf8
     [](Text& s) { return Gb2312ToUtf8(s); }},
    {Row::kUtf8ToGb2312, "utf8\xB5\xBDgb2312",  // utf8到gb2312
     [](Text& s) { return Utf8ToGb2312(s); }},
};
// One entry per enumerator: kRowCount is the last enumerator's value, so a new enumerator without
// an entry, or an entry without an enumerator, stops the build.
static_assert(std::size(kRows) == kRowCount);
// An immediately invoked lambda, evaluated at compile time, checks the order that Index() and
// RowLabel rely on when they find a row by its position.
static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(kRows); ++i) {
        // For example, entry 0 must be kRc4Encrypt (1) and entry 26 must be kUtf8ToGb2312 (27).
        if (Number(kRows[i].row) != static_cast<int>(i + 1)) return false;
      }
      return true;
    }(),
    "the table lists the rows in the order of their numbers");

// Builds a new vector on each call: each function pointer is wrapped in a std::function, and each
// label pointer is shared with kRows.
std::vector<ReportRow> RowsOfTable() {
  std::vector<ReportRow> rows;
  for (const RowEntry& row : kRows) rows.push_back({Number(row.row), row.label, row.transform});
  return rows;
}

// Row numbers start at 1, so kRc4Decrypt (2) is at index 1.
constexpr std::size_t Index(Row row) { return static_cast<std::size_t>(Number(row) - 1); }

}  // namespace

// Made on first use, so that no static of another file can see them unmade.
std::span<const ReportRow> StandardReportRows() {
  // A function-local static, initialized once on the first call, with thread-safe initialization
  // under C++ rules; the span returned refers to it for the rest of the program.
  static const std::vector<ReportRow> rows = RowsOfTable();
  return rows;
}

// Returns a vector that the caller owns, so the shared static set of rows is left unchanged.
std::vector<ReportRow> ReportRowsWithRc4Key(const Text& key) {
  std::vector<ReportRow> rows = RowsOfTable();
  // The key is captured by value, so these rows stay usable after the caller's key is gone.
  rows[Index(Row::kRc4Encrypt)].transform = [key](Text& s) { return Rc4Encrypt(s, key); };
  rows[Index(Row::kRc4Decrypt)].transform = [key](Text& s) { return Rc4Decrypt(s, key); };
  return rows;
}

// The label comes from kRows directly, with no vector built.
std::string_view RowLabel(Row row) { return kRows[Index(row)].label; }

Text LabelLine(int number, std::string_view label) {
  Text line("  ");
  line.Append(label);
  // For row kRowCount (27) the line ends " \r\n", so a 4-byte label gives 2 + 4 + 3 = 9 bytes; any
  // other row with that label gives 8.
  line.Append(number == kRowCount ? " \r\n" : "\r\n");
  return line;
}

}  // namespace quillet
