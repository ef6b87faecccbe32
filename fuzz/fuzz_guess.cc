// Arbitrary bytes through every decoding step on its own and through the whole guess.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "guess/decoding_steps.h"
#include "guess/guess.h"
#include "guess/naturalness.h"
#include "guess/test_language.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quillet::Text text(std::string_view(reinterpret_cast<const char*>(data), size));
  const quillet::GuessContext& context = quillet::StandardGuessContext();

  std::vector<quillet::Decoded> decoded;
  for (const quillet::DecodingStep& step : quillet::DecodingSteps()) {
    decoded.clear();
    step.decode(context, text, decoded);
    for (const quillet::Decoded& d : decoded) {
      // A step adds a text of its own, never the text itself, and names itself.
      if (d.text == text || d.name == nullptr || d.lost < 0) __builtin_trap();
      if (d.text.View().find('\0') != std::string_view::npos) __builtin_trap();
    }
  }

  quillet::GuessLimits limits;
  limits.top = 8;
  const std::vector<quillet::Candidate> candidates = quillet::GuessOriginal(context, text, limits);
  if (candidates.empty() || candidates.size() > limits.top) __builtin_trap();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const quillet::Candidate& c = candidates[i];
    if (!(c.score >= 0 && c.score <= 1)) __builtin_trap();
    if (i > 0 && c.score > candidates[i - 1].score) __builtin_trap();
    if (c.steps.size() > static_cast<std::size_t>(limits.max_depth)) __builtin_trap();
    if (c.file_type.empty() && c.bytes != c.result.View()) __builtin_trap();
  }
  return 0;
}
