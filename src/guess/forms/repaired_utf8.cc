#include "guess/forms/repaired_utf8.h"

#include "codec/encoder.h"
#include "codec/utf8.h"
#include "guess/context/guess_context.h"
#include "guess/forms/gbk_bytes.h"
#include "guess/forms/tuning.h"

namespace quillet {
namespace {

void FindRepairedUtf8(std::string_view text, const GuessContext& context, const GuessLimits&,
                      Pieces& pieces) {
  const std::optional<std::string> bytes = GbkBytes(text);
  if (!bytes) return;
  if (std::optional<MojibakeRepair::Repaired> repaired = context.Repair().Repair(*bytes)) {
    // A byte-order mark the UTF-8 began with goes, as a decoder drops it.
    if (!repaired->units.empty() && repaired->units.front() == u'\uFEFF') {
      repaired->units.erase(0, 1);
    }
    AddWholeIf(text, codec::EncoderFor(codec::Charset::kUtf8)->Encode(repaired->units), pieces);
    // Each character guessed costs, so that a reading that needs no guess wins.
    if (!pieces.empty()) pieces.back().weight = tuning::kGuessWeight * repaired->guesses;
  }
}

}  // namespace

// Named as the report's Utf8到Ansi, with 补字 for the characters put back.
constexpr Form kRepairedUtf8Form = {
    "补字", Row::kUtf8ToAnsi, Yields::kText, FindRepairedUtf8, kEveryCharset, {}, true};

}  // namespace quillet
