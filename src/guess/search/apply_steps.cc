#include "guess/search/apply_steps.h"

#include <algorithm>

#include "guess/bytes/inflate.h"
#include "guess/search/pieces.h"
#include "guess/search/step_names.h"
#include "guess/search/tuning.h"

namespace quillet {
namespace {

// The step a name stands for on its own. A form's reading in a charset first: a row's reading
// is named as its form (BASE64解码 reads GBK); a form of bytes named alone gives a file.
std::optional<ChainStep> StepOfName(std::string_view name) {
  for (const Form* form : Forms()) {
    if (form->yields != Yields::kBytes) continue;
    for (const ReadAs read_as : kReadingOrder) {
      if ((form->charsets & Bit(read_as)) != 0 && ReadingStepName(*form, read_as) == name) {
        return ChainStep{form, read_as, {}};
      }
    }
  }
  for (const Form* form : Forms()) {
    if (StepName(*form) == name) return ChainStep{form, std::nullopt, {}};
  }
  return std::nullopt;
}

// The form of bytes a name stands for, followed by "gzip解压UTF8": decompressed, then read so.
std::optional<ChainStep> InflatedStep(std::string_view bytes_name, std::string_view name) {
  const auto form = std::find_if(Forms().begin(), Forms().end(), [bytes_name](const Form* f) {
    return f->yields == Yields::kBytes && StepName(*f) == bytes_name;
  });
  if (form == Forms().end()) return std::nullopt;
  for (const std::string_view format : kInflateFormats) {
    for (const ReadAs read_as : kReadingOrder) {
      if ((kEveryCharset & Bit(read_as)) != 0 && InflateStepName(format, read_as) == name) {
        return ChainStep{*form, read_as, format};
      }
    }
    if (InflateStepName(format) == name) return ChainStep{*form, std::nullopt, format};
  }
  return std::nullopt;
}

}  // namespace

std::optional<StepChain> StepChain::Named(std::span<const std::string> names,
                                          std::string* unknown) {
  std::vector<ChainStep> steps;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (names[k] == kCutStepName) continue;  // what a reading says of its bytes, no step
    std::optional<ChainStep> step;
    if (k + 1 < names.size()) step = InflatedStep(names[k], names[k + 1]);
    if (step) {
      ++k;
    } else {
      step = StepOfName(names[k]);
    }
    if (!step) {
      if (unknown != nullptr) *unknown = names[k];
      return std::nullopt;
    }
    steps.push_back(*step);
  }
  return StepChain(std::move(steps));
}

std::string StepChain::Apply(const GuessContext& context, std::string text,
                             const GuessLimits& limits) const {
  Pieces pieces;
  std::vector<std::string> replacements;
  for (const ChainStep& step : steps_) {
    pieces.clear();
    step.form->find(text, context, limits, pieces);
    if (pieces.empty()) continue;
    replacements.clear();
    for (Piece& piece : pieces) {
      std::string decoded = std::move(piece.decoded);
      if (!step.inflate.empty()) {
        const std::size_t limit =
            std::max(tuning::kInflatedAtLeast, tuning::kInflatedPerByte * text.size());
        if (std::optional<Inflated> inflated = Inflate(decoded, limit)) {
          decoded = std::move(inflated->bytes);
        }
      }
      if (step.form->yields == Yields::kBytes && step.read_as) {
        std::optional<Reading> reading = ReadBytes(*step.read_as, decoded);
        if (reading) decoded = std::move(reading->text);
      }
      replacements.push_back(std::move(decoded));
    }
    text = WithPiecesReplaced(text, pieces, replacements);
  }
  return text;
}

}  // namespace quillet
