#pragma once

#include <string>
#include <vector>

#include "guess/context/guess_context.h"
#include "guess/search/decoding.h"

namespace quillet {

// Every distinct text that up to max_depth layers of decoding lead to, breadth first, the text
// itself first. Bounded in time and memory whatever the text; bytes that are not UTF-8 are
// read as U+FFFD. text is taken as it is given, so that a large one is held once.
std::vector<Decoding> PeelLayers(const GuessContext& context, std::string text,
                                 const GuessLimits& limits = {});

}  // namespace quillet
