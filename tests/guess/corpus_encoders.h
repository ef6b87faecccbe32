#pragma once

// The encodings the guess corpus puts texts through, written the way the web's own tools
// write them (and, where it has them, through the report's encoders). Each takes and gives GBK.

#include <string>
#include <vector>

#include "text/values.h"

namespace quillet::corpus {

struct Encoder {
  const char* name;
  Text (*encode)(const Text& text);
  bool outer;  // also applies to the ASCII that another layer made
  // For a text only partly encoded (a URL, a JSON document): the original, the text in place.
  Text (*original)(const Text& text) = nullptr;
};

// Every encoder; the first layer of a case may be any, the layers over it only the outer ones.
const std::vector<Encoder>& Encoders();

}  // namespace quillet::corpus
