#pragma once

// The encodings the guess corpus puts texts through, written the way the web's own tools
// write them (and, where it has them, through the report's encoders). Each takes and gives
// UTF-8: what a person pastes.

#include <string>
#include <vector>

namespace quillet::corpus {

struct Encoder {
  const char* name;
  std::string (*encode)(const std::string& text);
  bool outer;  // also applies to the ASCII that another layer made
  // For a text only partly encoded (a URL, a JSON document) or one the family changes (an
  // emoji added): what the guess should give back.
  std::string (*original)(const std::string& text) = nullptr;
};

// Every encoder; the first layer of a case may be any, the layers over it only the outer ones.
const std::vector<Encoder>& Encoders();

// Those of text as people paste it from tools, logs, databases, source code and mail
// (corpus_mechanisms.cc), which Encoders() holds too.
std::vector<Encoder> MechanismEncoders();

}  // namespace quillet::corpus
