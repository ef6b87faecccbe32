#include "cli/steps_output.h"

#include <string>

#include "codec/utf8.h"
#include "platform/edge_encoding.h"
#include "report/report_json.h"

namespace quillet {

void WriteStepsResult(const GuessContext& context, const GuessLimits& limits,
                      const StepChain& chain, std::string_view bytes, const Options& options,
                      Output& output) {
  const bool gbk = options.encoding == codec::Charset::kGbk;
  // The text as the guess would read it: UTF-8 (ill-formed bytes as U+FFFD), or GBK as GBK.
  std::string text = gbk ? Utf8FromGbk(Text(bytes)) : codec::ValidUtf8(bytes);
  const std::string result = chain.Apply(context, std::move(text), limits);
  if (options.json) {
    output.Write("{\"text\":" + JsonUtf8String(result) + ",\"bytes\":\"" + LowerHex(result) +
                 "\"}\n");
  } else {
    // A file's bytes go out as they are; a text in the output's encoding.
    const bool file = !codec::IsValidUtf8(result);
    output.Write(gbk && !file ? std::string(GbkFromUtf8(result).View()) : result);
    output.Write("\n");
  }
}

}  // namespace quillet
