/*
 * Defines the decoding layers the guess tries and the names their results carry. Each layer first
 * checks cheaply whether the text has its form, then decodes it and hands the result to Add,
 * AddReadings or AddCharacters. Add drops empty or unchanged output. AddReadings turns bytes into
 * a GBK, a UTF-8 and a BIG5 reading, or into one file result, and AddCharacters writes characters
 * back as GBK with a loss count. Names are pointers into static GBK arrays built on first use, so
 * a Decoded can hold one for the program's life. kSteps lists the layers in order, and only the
 * mojibake repair is marked as repairing.
 */
#include "guess/decoding_steps.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "codec/hex_digits.h"
#include "codec/lead_byte.h"
#include "guess/base64_lenient.h"
#include "guess/byte_escapes.h"
#include "guess/charset_readings.h"
#include "guess/guess.h"
#include "guess/hex_bytes.h"
#include "guess/html_references.h"
#include "guess/mime_words.h"
#include "guess/percent_decoding.h"
#include "guess/quoted_printable.h"
#include "guess/tuning.h"
#include "guess/unicode_escapes.h"
#include "platform/edge_encoding.h"
#include "report/report_rows.h"
#include "transforms/base64_decode.h"
#include "transforms/char_references.h"
#include "transforms/chinese_script.h"
#include "transforms/rc4_decrypt.h"
#include "transforms/script_escapes.h"
#include "transforms/unicode_conversions.h"
#include "transforms/url_gbk.h"

namespace quillet {
namespace {

// The names of the layers that are no row of the report; UTF-8 here, GBK once made.
enum Name : std::size_t {
  kRc4Utf8,
  kRc4Big5,
  kUrlBig5,
  kFormGbk,
  kFormUtf8,
  kFormBig5,
  kBase64Utf8,
  kBase64Big5,
  kBase64UrlGbk,
  kBase64UrlUtf8,
  kBase64UrlBig5,
  kHexGbk,
  kHexUtf8,
  kHexBig5,
  kByteEscapesGbk,
  kByteEscapesUtf8,
  kByteEscapesBig5,
  kQuotedPrintableGbk,
  kQuotedPrintableUtf8,
  kQuotedPrintableBig5,
  kHtmlReferences,
  kUnicodeEscapes,
  kMimeWords,
  kMojibakeRepair,
  kNameCount
};
// Indexed by Name: each string must sit at the position of its enumerator, and kNameCount sizes
// the array, so a new layer name goes into both in the same place.
constexpr std::array<const char*, kNameCount> kNamesUtf8 = {
    "RC4解密UTF8",      "RC4解密BIG5",       "URL解码BIG5",       "表单解码GBK",
    "表单解码UTF8",     "表单解码BIG5",      "BASE64解码UTF8",    "BASE64解码BIG5",
    "BASE64URL解码GBK", "BASE64URL解码UTF8", "BASE64URL解码BIG5", "十六进制解码GBK",
    "十六进制解码UTF8", "十六进制解码BIG5",  "字节转义解码GBK",   "字节转义解码UTF8",
    "字节转义解码BIG5", "QP解码GBK",         "QP解码UTF8",        "QP解码BIG5",
    "HTML实体解码",     "Unicode转义解码",   "MIME解码",          "Utf8到Ansi补字",
};

const Text* NameOf(Name name) {
  // Converted to GBK once, on the first call; the pointers handed out stay valid for the program's
  // life.
  static const std::array<Text, kNameCount> names = [] {
    std::array<Text, kNameCount> gbk;
    for (std::size_t i = 0; i < kNameCount; ++i) gbk[i] = GbkFromUtf8(kNamesUtf8[i]);
    return gbk;
  }();
  return &names[name];
}

// The rows of the report that are steps of their own, by the label of the row.
constexpr int kRowsThatAreSteps[] = {2, 4, 8, 9, 10, 14, 15, 18, 20};

// A report row's label as a step name.
const Text* RowName(int row) {
  // Indexed by row number, so every row of the standard report must be numbered below 28; numbers
  // no row uses keep an empty label.
  static const std::array<Text, 28> labels = [] {
    std::array<Text, 28> gbk;
    for (const ReportRow& r : StandardReportRows())
      gbk[static_cast<std::size_t>(r.number)] = Text(r.label);
    return gbk;
  }();
  return &labels[static_cast<std::size_t>(row)];
}

// Text of ASCII bytes alone reads the same in GBK, UTF-8 and BIG5, so the charset layers skip it.
bool HasHighBytes(const Text& text) {
  const std::string_view bytes = text.View();
  return std::any_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

void Add(std::vector<Decoded>& out, const Text& input, Text text, int lost, const Text* name) {
  // Empty output, or output equal to the input, adds no candidate, so a layer never offers its own
  // input back.
  if (text.IsEmpty() || text == input) return;
  out.push_back({std::move(text), lost, name, {}, {}});
}

// The three readings of a layer's bytes; or, when they are a known file type, that.
void AddReadings(const GuessContext& context, std::vector<Decoded>& out, const Text& input,
                 const std::string& bytes, const Text* gbk, const Text* utf8, const Text* big5) {
  if (bytes.empty()) return;
  // A known file type comes first: its bytes go out once, under the GBK name, with nothing lost
  // and no charset readings.
  if (std::string type = context.Files().Of(bytes); !type.empty()) {
    out.push_back({Text(bytes), 0, gbk, std::move(type), bytes});
    return;
  }
  const std::array<std::pair<Charset, const Text*>, 3> readings = {
      {{Charset::kGbk, gbk}, {Charset::kUtf8, utf8}, {Charset::kBig5, big5}}};
  for (const auto& [charset, name] : readings) {
    // Each reading carries its own loss count, and Add drops one that is empty or equals the
    // input.
    Reading reading = ReadBytes(charset, bytes);
    Add(out, input, std::move(reading.text), reading.lost, name);
  }
}

// A text decoded as characters: written back as GBK, with what GBK lacks counted as lost.
void AddCharacters(std::vector<Decoded>& out, const Text& input,
                   const std::optional<std::u16string>& characters, const Text* name) {
  if (!characters) return;
  Reading reading = GbkFromCharacters(*characters);
  Add(out, input, std::move(reading.text), reading.lost, name);
}

int QuestionMarksAdded(const Text& input, const Text& output) {
  const auto count = [](std::string_view s) { return std::count(s.begin(), s.end(), '?'); };
  // Only question marks the conversion added count, never below zero: one in and three out gives
  // 2.
  return static_cast<int>(std::max<long>(0, count(output.View()) - count(input.View())));
}

// Row 2's form: "BF,7A," (upper-case pairs, each with its comma; the last may lack it).
bool IsRc4List(std::string_view text) {
  if (text.size() < 2) return false;
  // Steps of three bytes: two hex digits, then a comma unless it is the last pair; "BF,7A" passes,
  // and "BF,7" fails because its last pair has one digit.
  for (std::size_t i = 0; i < text.size(); i += 3) {
    if (i + 1 >= text.size() || codec::HexDigit(text[i]) < 0 || codec::HexDigit(text[i + 1]) < 0) {
      return false;
    }
    if (i + 2 < text.size() && text[i + 2] != ',') return false;
  }
  return true;
}

void Rc4(const GuessContext& context, const Text& text, std::vector<Decoded>& out) {
  if (!IsRc4List(text.View())) return;
  // The list is upper-cased before decrypting, so the decryption always gets it in one case.
  std::string upper(text.View());
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  Text list(std::move(upper));
  const Text plain = Rc4Decrypt(list, context.Rc4Key());
  AddReadings(context, out, text, std::string(plain.View()), RowName(2), NameOf(kRc4Utf8),
              NameOf(kRc4Big5));
}

void Url(const GuessContext& context, const Text& text, std::vector<Decoded>& out) {
  if (HasOnlyUpperCaseEscapes(text.View())) {
    // The report's own decoders, for the form they read exactly; its UTF-8 one is the GBK one
    // read as UTF-8, which is done here on the bytes already decoded.
    Text gbk = UrlDecodeGbk(text);
    gbk.ShrinkToFit();
    // Decoded bytes of a known file type go out as bytes, as in AddReadings, and skip the readings
    // below.
    if (const std::string type = context.Files().Of(gbk.View()); !type.empty()) {
      out.push_back({gbk, 0, RowName(4), type, std::string(gbk.View())});
      return;
    }
    Add(out, text, gbk, LostInReading(Charset::kGbk, gbk.View()), RowName(4));
    // The UTF-8 reading reuses the bytes already decoded instead of decoding the escapes a second
    // time.
    Add(out, text, Utf8ToAnsi(BytesFromText(gbk)), LostInReading(Charset::kUtf8, gbk.View()),
        RowName(18));
    Reading big5 = ReadBytes(Charset::kBig5, gbk.View());
    Add(out, text, std::move(big5.text), big5.lost, NameOf(kUrlBig5));
    return;
  }
  // Any other percent form goes to the lenient decoder, under the same names.
  if (const auto bytes = PercentDecodeLenient(text.View(), false)) {
    AddReadings(context, out, text, *bytes, RowName(4), RowName(18), NameOf(kUrlBig5));
  }
}

// Form encoding writes a space as "+", so a text in that form holds none.
void Form(const GuessContext& context, const Text& text, std::vector<Decoded>& out) {
  const std::string_view view = text.View();
  // A '+' is required, and any whitespace rules the form out.
  if (view.find('+') == std::string_view::npos ||
      view.find_first_of(" \t\r\n") != std::string_view::npos) {
    return;
  }
  if (const auto bytes = PercentDecodeLenient(text.View(), true)) {
    AddReadings(context, out, text, *bytes, NameOf(kFormGbk), NameOf(kFormUtf8), NameOf(kFormBig5));
  }
}

void Base64(const GuessContext& context, const Text& text, std::vector<Decoded>& out) {
  const std::string_view view = text.View();
  const auto base64 = [](char c) {
    // The standard and URL-safe alphabets together, with padding and line breaks; any other byte
    // means neither form.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=' ||
           c == '-' || c == '_' || c == '\r' || c == '\n';
  };
  if (!std::all_of(view.begin(), view.end(), base64)) return;
  std::string compact(view);
  std::erase_if(compact, [](char c) { return c == '\r' || c == '\n'; });
  // Line breaks are gone by now; the standard form goes to the report's decoder under its row
  // name, and any other text to the lenient decoder under the Base64URL names.
  if (IsStandardBase64(compact)) {
    Text copy = text;
    const ByteString bytes = Base64Decode(copy);  // the report's decoder, on its own form
    AddReadings(context, out, text, std::string(bytes.View()), RowName(8), NameOf(kBase64Utf8),
                NameOf(kBase64Big5));
  } else if (const auto bytes = Base64DecodeLenient(compact)) {
    AddReadings(context, out, text, *bytes, NameOf(kBase64UrlGbk), NameOf(kBase64UrlUtf8),
                NameOf(kBase64UrlBig5));
  }
}

void Utf8AsGbk(const GuessContext& /*context*/, const Text& text, std::vector<Decoded>& out) {
  // ASCII-only text is the same in UTF-8 and GBK, so there is nothing to convert.
  if (!HasHighBytes(text)) return;
  Add(out, text, Utf8ToAnsi(BytesFromText(text)), LostInReading(Charset::kUtf8, text.View()),
      RowName(14));
}

// UTF-8 shown as GBK that lost some of its bytes on the way.
void RepairedUtf8AsGbk(const GuessContext& context, const Text& text, std::vector<Decoded>& out) {
  if (!HasHighBytes(text)) return;
  const std::size_t before = out.size();
  AddCharacters(out, text, context.Repair().Repair(text.View()), NameOf(kMojibakeRepair));
  // Flags only the candidate just added, and only when the repair produced one.
  if (out.size() > before) out.back().repaired = true;
}

void Big5AsGbk(const GuessContext& /*context*/, const Text& text, std::vector<Decoded>& out) {
  if (!HasHighBytes(text)) return;
  // The traditional and simplified results share this one loss count from the BIG5 reading.
  const int lost = LostInReading(Charset::kBig5, text.View());
  const Text traditional = Big5ToTraditional(text);
  Add(out, text, traditional, lost, RowName(9));
  // BIG5 holds traditional text: its simplified form is one conversion more, and never wins
  // over the traditional one by the score alone, which reads both scripts alike.
  const std::size_t before = out.size();
  Add(out, text, TraditionalToSimplified(traditional), lost, RowName(10));
  // Set only when the simplified result was added, since Add may drop it.
  if (out.size() > before) out.back().weight = tuning::kOneConversionMore;
}

void ScriptUnescape(const GuessContext& /*context*/, const Text& text, std::vector<Decoded>& out) {
  const std::string_view bytes = text.View();
  bool escape = false;
  // Looks for a "%u" with four hex digits after it: "%u4E2D" at position 0 needs 0 + 6 <= size,
  // and the loop stops at the first such escape.
  for (std::size_t at = bytes.find("%u"); at != std::string_view::npos && !escape;
       at = bytes.find("%u", at + 1)) {
    escape = at + 6 <= bytes.size() && std::all_of(bytes.begin() + static_cast<long>(at) + 2,
                                                   bytes.begin() + static_cast<long>(at) + 6,
                                                   [](char c) { return codec::HexDigit(c) >= 0; });
  }
  if (!escape) return;
  const Text result = Ucs2ToAnsi(text);
  // The loss is the question marks the conversion added.
  Add(out, text, result, QuestionMarksAdded(text, result), RowName(15));
}

// Row 19's form: "&#20013&#-29739", references and nothing else.
void NumericReferences(const GuessContext& /*context*/, const Text& text,
                       std::vector<Decoded>& out) {
  const std::string_view bytes = text.View();
  if (!bytes.starts_with("&#")) return;
  // Each part must be "&#", an optional minus and at least one digit; a semicolon, a space or any
  // other byte rejects the whole text. In "&#20013&#-29739" the first part ends at 7.
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes.substr(i, 2) != "&#") return;
    i += 2;
    if (i < bytes.size() && bytes[i] == '-') ++i;
    const std::size_t digits = i;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') ++i;
    if (i == digits) return;
  }
  const Text result = UnicodeTextToAnsi(text);
  Add(out, text, result, QuestionMarksAdded(text, result), RowName(20));
}

void Hex(const GuessContext& context, const Text& text, std::vector<Decoded>& out) {
  // HexBytesDecode alone decides whether the text has the form.
  if (const auto bytes = HexBytesDecode(text.View())) {
    AddReadings(context, out, text, *bytes, NameOf(kHexGbk), NameOf(kHexUtf8), NameOf(kHexBig5));
  }
}

void ByteEscapes(const GuessContext& context, const Text& text, std::vector<Decoded>& out) {
  const std::string_view view = text.View();
  // A backslash or a Python bytes prefix must be present before the decoder runs.
  if (view.find('\\') == std::string_view::npos && !view.starts_with("b'") &&
      !view.starts_with("b\"")) {
    return;
  }
  if (const auto bytes = ByteEscapesDecode(text.View())) {
    AddReadings(context, out, text, *bytes, NameOf(kByteEscapesGbk), NameOf(kByteEscapesUtf8),
                NameOf(kByteEscapesBig5));
  }
}

void QuotedPrintable(const GuessContext& context, const Text& text, std::vector<Decoded>& out) {
  // Without an '=' there is no escape and no soft line break, so the decoder is skipped.
  if (text.View().find('=') == std::string_view::npos) return;
  if (const auto bytes = QuotedPrintableDecode(text.View())) {
    AddReadings(context, out, text, *bytes, NameOf(kQuotedPrintableGbk),
                NameOf(kQuotedPrintableUtf8), NameOf(kQuotedPrintableBig5));
  }
}

void HtmlReferences(const GuessContext& /*context*/, const Text& text, std::vector<Decoded>& out) {
  if (text.View().find('&') == std::string_view::npos) return;
  // References are decoded over UTF-16 characters, so the GBK text is widened first and written
  // back as GBK by AddCharacters.
  AddCharacters(out, text, HtmlReferencesDecode(Utf16FromGbk(text)), NameOf(kHtmlReferences));
}

void UnicodeEscapes(const GuessContext& /*context*/, const Text& text, std::vector<Decoded>& out) {
  if (text.View().find('\\') == std::string_view::npos) return;
  AddCharacters(out, text, UnicodeEscapesDecode(Utf16FromGbk(text)), NameOf(kUnicodeEscapes));
}

void MimeWords(const GuessContext& /*context*/, const Text& text, std::vector<Decoded>& out) {
  if (text.View().find("=?") == std::string_view::npos) return;
  // Unlike the two layers above, this decoder takes the GBK bytes as they are, not UTF-16.
  AddCharacters(out, text, MimeWordsDecode(text.View()), NameOf(kMimeWords));
}

// The layers in the order the guess receives them; repairs defaults to false, and only
// RepairedUtf8AsGbk sets it.
constexpr DecodingStep kSteps[] = {
    {Rc4},
    {Url},
    {Base64},
    {Utf8AsGbk},
    {Big5AsGbk},
    {ScriptUnescape},
    {NumericReferences},
    {Form},
    {Hex},
    {ByteEscapes},
    {QuotedPrintable},
    {HtmlReferences},
    {UnicodeEscapes},
    {MimeWords},
    {RepairedUtf8AsGbk, true},
};

}  // namespace

// A span over the static array, valid for the program's life.
std::span<const DecodingStep> DecodingSteps() { return kSteps; }

// Row labels first, in the order of kRowsThatAreSteps, then every other name in Name order, each
// copied.
std::vector<Text> DecodingStepNames() {
  std::vector<Text> names;
  for (const int row : kRowsThatAreSteps) names.push_back(*RowName(row));
  for (std::size_t name = 0; name < kNameCount; ++name) {
    names.push_back(*NameOf(static_cast<Name>(name)));
  }
  return names;
}

}  // namespace quillet
