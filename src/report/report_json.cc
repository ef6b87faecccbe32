#include "report/report_json.h"

#include <nlohmann/json.hpp>

#include "platform/edge_encoding.h"

namespace quillet {

// Utf8FromGbk yields valid UTF-8; for it the replacing handler is only a second guard.
std::string JsonString(const Text& text) { return JsonUtf8String(Utf8FromGbk(text)); }

std::string JsonUtf8String(std::string_view utf8) {
  return nlohmann::json(utf8).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string LowerHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(2 * bytes.size(), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    hex[2 * i] = kDigits[byte >> 4];
    hex[2 * i + 1] = kDigits[byte & 0xF];
  }
  return hex;
}

void JsonReportSink::BeginReport(const Text& header) {
  std::string_view line = header.View();  // the header without its line end
  if (line.ends_with("\r\n")) line.remove_suffix(2);
  std::string head = "{\"header\":";
  head += JsonString(Text(line));
  head += ",\"text\":";
  head += JsonString(source_);
  head += ",\"text_bytes\":\"";
  head += LowerHex(source_.View());
  head += "\",\"rows\":[";
  write_(head);
}

void JsonReportSink::AddRow(int number, std::string_view label, Text result) {
  std::string row = first_row_ ? "{\"row\":" : ",{\"row\":";
  first_row_ = false;
  row += std::to_string(number);
  row += ",\"label\":";
  row += JsonString(Text(label));
  row += ",\"result\":";
  row += JsonString(result);
  row += ",\"bytes\":\"";
  row += LowerHex(result.View());
  row += "\"}";
  write_(row);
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
