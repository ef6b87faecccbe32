/*
 * Writes a guess as one JSON line, built by hand in a single string. It holds the input text and
 * its bytes in hex, then one object per candidate. Each object carries the candidate's steps,
 * rounded score, plausibility, result text and hex bytes, and its file type when it has one.
 */
#include "guess/guess_json.h"

#include <cmath>
#include <cstdio>

#include "report/report_json.h"
#include "report/run_report.h"

namespace quillet {
namespace {

// Three decimals say all a score can: "0.973".
std::string ScoreJson(double score) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.3f", std::round(score * 1000) / 1000);
  std::string s = buffer;
  while (s.ends_with('0') && !s.ends_with(".0")) s.pop_back();
  return s;
}

}  // namespace

std::string GuessJson(std::string_view text, std::string_view text_bytes,
                      const std::vector<Candidate>& candidates) {
  std::string json = "{\"text\":" + JsonUtf8String(text) + ",\"text_bytes\":\"" +
                     LowerHex(text_bytes) + "\",\"candidates\":[";
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    // A comma goes before every candidate but the first.
    json += i == 0 ? "{\"steps\":[" : ",{\"steps\":[";
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
      if (k > 0) json += ',';
      json += JsonUtf8String(c.steps[k]);
    }
    json += "],\"score\":" + ScoreJson(c.score);
    json += c.plausible ? ",\"plausible\":true" : ",\"plausible\":false";
    json += ",\"result\":" + JsonUtf8String(c.text);
    json += ",\"bytes\":\"" + LowerHex(c.Bytes()) + "\"";
    if (!c.file_type.empty()) json += ",\"file_type\":" + JsonUtf8String(c.file_type);
    json += '}';
  }
  json += ']';
  // The message is added only for an empty text, after the candidates array.
  if (text.empty()) json += ",\"message\":" + JsonString(kEmptyTextMessage);
  json += "}\n";
  return json;
}

}  // namespace quillet
