#pragma once

// A chain of steps the guess found, taken to other texts: `quillet-report --steps` decodes every
// line with it, and the page and the window apply a candidate's steps to a new text. Steps are
// named as candidates and `--list` name them.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "guess/bytes/readings.h"
#include "guess/context/guess_context.h"
#include "guess/forms/form.h"

namespace quillet {

// One step: the form that finds the pieces, and for bytes what becomes of them.
struct ChainStep {
  const Form* form = nullptr;
  std::optional<ReadAs> read_as;  // for bytes: read so; none: the bytes as they are (a file)
  std::string_view inflate;       // decompressed first ("gzip"), or none
};

class StepChain {
 public:
  // What the names of a chain stand for; empty when a name is none of a step's, which then goes
  // into unknown.
  static std::optional<StepChain> Named(std::span<const std::string> names,
                                        std::string* unknown = nullptr);

  // The chain applied to a UTF-8 text: each step decodes the pieces of the text in its form
  // (a step that finds none leaves the text as it is), and bytes are read as the step says.
  std::string Apply(const GuessContext& context, std::string text,
                    const GuessLimits& limits = {}) const;

  std::span<const ChainStep> Steps() const { return steps_; }

 private:
  explicit StepChain(std::vector<ChainStep> steps) : steps_(std::move(steps)) {}

  std::vector<ChainStep> steps_;
};

}  // namespace quillet
