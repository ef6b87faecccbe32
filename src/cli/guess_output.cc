#include "cli/guess_output.h"

#include <string>

#include "guess/guess.h"
#include "guess/guess_json.h"
#include "platform/edge_encoding.h"
#include "report/run_report.h"

namespace quillet {
namespace {

void Write(std::FILE* stream, const Text& text, Encoding encoding) {
  const std::string bytes =
      encoding == Encoding::kGbk ? std::string(text.View()) : Utf8FromGbk(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

// One block per candidate, best first:
//   0.97 可信  BASE64解码 → URL解码UTF8
//   中文
Text GuessBlocks(const std::vector<Candidate>& candidates) {
  static const Text kArrow = GbkFromUtf8(" → ");
  static const Text kAsItStands = GbkFromUtf8("原文");
  static const Text kPlausible = GbkFromUtf8("  可信  ");
  Text blocks;
  for (const Candidate& c : candidates) {
    char score[16];
    std::snprintf(score, sizeof score, "%.2f", c.score);
    blocks.Append(score).Append(c.plausible ? kPlausible : Text("  "));
    if (c.steps.empty()) blocks.Append(kAsItStands);
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
      if (k > 0) blocks.Append(kArrow);
      blocks.Append(c.steps[k]);
    }
    blocks.Append("\n");
    if (!c.file_type.empty()) {
      blocks.Append("[").Append(c.file_type).Append("]");
    } else {
      blocks.Append(c.result);
    }
    blocks.Append("\n\n");
  }
  return blocks;
}

}  // namespace

bool WriteGuess(const GuessContext& context, const Text& source, const Options& options,
                bool one_of_lines, std::FILE* output, std::FILE* errors) {
  GuessLimits limits;
  limits.top = static_cast<std::size_t>(options.top);
  const std::vector<Candidate> candidates =
      source.IsEmpty() ? std::vector<Candidate>() : GuessOriginal(context, source, limits);
  if (options.json) {
    const std::string json = GuessJson(source, candidates);
    std::fwrite(json.data(), 1, json.size(), output);
  } else if (source.IsEmpty()) {
    Write(errors, kEmptyTextMessage, options.encoding);
    std::fputc('\n', errors);
    if (one_of_lines) Write(output, GuessBlocks({Candidate()}), options.encoding);
  } else {
    Write(output, GuessBlocks(candidates), options.encoding);
  }
  return source.IsEmpty();
}

}  // namespace quillet
