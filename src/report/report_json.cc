#include "report/report_json.h"

#include <nlohmann/json.hpp>

#include "codec/hex_digits.h"
#include "platform/edge_encoding.h"

namespace quillet {

namespace {

// Whether a JSON string must escape any of these bytes: a quote, a backslash, a control
// character. Without an early exit, so that the compiler can test many bytes at once.
bool NeedsEscapes(std::string_view utf8) {
  unsigned char found = 0;
  for (const char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    found |= static_cast<unsigned char>((b < 0x20) | (b == '"') | (b == '\\'));
  }
  return found != 0;
}

}  // namespace

// Utf8FromGbk yields valid UTF-8, which the library writes out as it stands unless it holds a
// byte to escape; most results hold none, and skip its byte-by-byte pass.
std::string JsonString(const Text& text) {
  std::string utf8 = Utf8FromGbk(text);
  if (NeedsEscapes(utf8)) return JsonUtf8String(utf8);
  std::string literal;
  literal.reserve(utf8.size() + 2);
  literal += '"';
  literal += utf8;
  literal += '"';
  return literal;
}

std::string JsonUtf8String(std::string_view utf8) {
  return nlohmann::json(utf8).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string LowerHex(std::string_view bytes) {
  std::string hex(2 * bytes.size(), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    hex[2 * i] = codec::kLowerHexDigits[byte >> 4];
    hex[2 * i + 1] = codec::kLowerHexDigits[byte & 0xF];
  }
  return hex;
}

void JsonReportSink::BeginReport(const Text& header, const Text& text) {
  std::string_view line = header.View();  // the header without its line end
  if (line.ends_with("\r\n")) line.remove_suffix(2);
  std::string head = "{\"header\":";
  head += JsonString(Text(line));
  head += ",\"text\":";
  head += JsonString(text);
  head += ",\"text_bytes\":\"";
  head += LowerHex(text.View());
  head += "\",\"rows\":[";
  write_(head);
}

void JsonReportSink::AddRow(int number, std::string_view label, Text result) {
  std::string head = first_row_ ? "{\"row\":" : ",{\"row\":";
  first_row_ = false;
  head += std::to_string(number);
  head += ",\"label\":";
  head += JsonString(Text(label));
  head += ",\"result\":";
  write_(head);
  // A result can be many times the text: its pieces go out as they are, uncopied.
  write_(JsonString(result));
  write_(",\"bytes\":\"");
  write_(LowerHex(result.View()));
  write_("\"}");
}

void JsonReportSink::ShowMessageBox(const Text& text, const Text& /*title*/) { message_ = text; }

void JsonReportSink::EndReport() {
  std::string tail = "]";
  if (!message_.IsEmpty()) {
    tail += ",\"message\":";
    tail += JsonString(message_);
  }
  tail += "}\n";
  write_(tail);
}

}  // namespace quillet
