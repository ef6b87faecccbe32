#include "cli/guess_output.h"

#include <cstdio>
#include <string>

#include "cli/input_notices.h"
#include "codec/utf8.h"
#include "guess/guess.h"
#include "guess/guess_json.h"
#include "guess/view/guess_words.h"
#include "platform/edge_encoding.h"
#include "report/run_report.h"

namespace quillet {
namespace {

// UTF-8 as it stands, or written in GBK for --encoding=gbk (what GBK lacks as "?").
void Write(Output& stream, const std::string& utf8, codec::Charset encoding) {
  if (encoding == codec::Charset::kGbk) {
    stream.Write(GbkFromUtf8(utf8).View());
  } else {
    stream.Write(utf8);
  }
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
    blocks += CandidateSteps(c) + "\n" + CandidateResult(c) + "\n\n";
  }
  return blocks;
}

}  // namespace

bool WriteGuess(const GuessContext& context, const GuessLimits& limits, std::string_view bytes,
                const Options& options, std::size_t line, Output& output, Output& errors) {
  // The text as the person gave it: UTF-8 (ill-formed bytes as U+FFFD), or GBK read as GBK.
  std::string text =
      options.encoding == codec::Charset::kGbk ? Utf8FromGbk(Text(bytes)) : codec::ValidUtf8(bytes);
  if (text.empty()) {
    if (options.json) {
      output.Write(GuessJson(text, bytes, {}));
    } else {
      Write(errors, Utf8FromGbk(InputNotices::EmptyTextNotice(kEmptyTextMessage, line)),
            options.encoding);
      errors.Write("\n");
      if (line != 0) Write(output, GuessBlocks({Candidate()}), options.encoding);
    }
    return true;
  }
  if (options.json) {
    output.Write(GuessJson(text, bytes, GuessOriginal(context, text, limits)));
  } else {
    // Nothing after the guess needs the text: a large one is held once.
    Write(output, GuessBlocks(GuessOriginal(context, std::move(text), limits)), options.encoding);
  }
  return false;
}

}  // namespace quillet
