#pragma once

#include <span>
#include <string>
#include <vector>

#include "text/values.h"

namespace quillet {

// What one decoding layer makes of a text. A layer that yields bytes (Base64, URL, hexadecimal
// and the like) gives one result for each reading of them (GBK, UTF-8, BIG5), or one with
// file_type set when the bytes are a file of a known type.
struct Decoded {
  Text text;                   // GBK
  int lost = 0;                // characters lost in the decoding
  const Text* name = nullptr;  // the step's name, GBK: a report row's label where it is one
  std::string file_type;       // what the bytes are, when they are a known file type
  std::string bytes;           // the bytes of a known file type
  bool repaired = false;       // lost counts from here: what earlier readings lost was put back
  double weight = 1;           // what the step costs the result's evidence, in steps
};

// A decoding layer: a pure function that adds nothing when the text is not in its form or it
// changes nothing. One that repairs takes texts that lost characters in an earlier reading too.
class GuessContext;

struct DecodingStep {
  void (*decode)(const GuessContext& context, const Text& text, std::vector<Decoded>& out);
  bool repairs = false;
};

// Every layer, the report's decoders first.
std::span<const DecodingStep> DecodingSteps();

// The name of every step a candidate can show (GBK): the report's rows that are steps, in the
// order of the report, then the others.
std::vector<Text> DecodingStepNames();

}  // namespace quillet
