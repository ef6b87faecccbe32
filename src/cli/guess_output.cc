#include "cli/guess_output.h"

#include <string>

#include "codec/utf8.h"
#include "guess/guess.h"
#include "guess/guess_json.h"
#include "platform/edge_encoding.h"
#include "report/run_report.h"

namespace quillet {
namespace {

// UTF-8 as it stands, or written in GBK for --encoding=gbk (what GBK lacks as "?").
void Write(std::FILE* stream, const std::string& utf8, codec::Charset encoding) {
  const std::string bytes =
      encoding == codec::Charset::kGbk ? std::string(GbkFromUtf8(utf8).View()) : utf8;
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

// One block per candidate, best first:
//   0.97 可信  BASE64解码 → URL解码UTF8
//   中文
std::string GuessBlocks(const std::vector<Candidate>& candidates) {
  std::string blocks;
  for (const Candidate& c : candidates) {
    char score[16];
    std::snprintf(score, sizeof score, "%.2f", c.score);
    blocks += score;
    blocks += c.plausible ? "  可信  " : "  ";
    if (c.steps.empty()) blocks += "原文";
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
      if (k > 0) blocks += " → ";
      blocks += c.steps[k];
    }
    blocks += '\n';
    blocks += c.file_type.empty() ? c.text : "[" + c.file_type + "]";
    blocks += "\n\n";
  }
  return blocks;
}

}  // namespace

bool WriteGuess(const GuessContext& context, const GuessLimits& limits, std::string_view bytes,
                const Options& options, bool one_of_lines, std::FILE* output, std::FILE* errors) {
  // The text as the person gave it: UTF-8 (ill-formed bytes as U+FFFD), or GBK read as GBK.
  std::string text =
      options.encoding == codec::Charset::kGbk ? Utf8FromGbk(Text(bytes)) : codec::ValidUtf8(bytes);
  if (text.empty()) {
    if (options.json) {
      const std::string json = GuessJson(text, bytes, {});
      std::fwrite(json.data(), 1, json.size(), output);
    } else {
      Write(errors, Utf8FromGbk(kEmptyTextMessage), options.encoding);
      std::fputc('\n', errors);
      if (one_of_lines) Write(output, GuessBlocks({Candidate()}), options.encoding);
    }
    return true;
  }
  if (options.json) {
    const std::string json = GuessJson(text, bytes, GuessOriginal(context, text, limits));
    std::fwrite(json.data(), 1, json.size(), output);
  } else {
    // Nothing after the guess needs the text: a large one is held once.
    Write(output, GuessBlocks(GuessOriginal(context, std::move(text), limits)), options.encoding);
  }
  return false;
}

}  // namespace quillet
