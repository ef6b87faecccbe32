#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// A text reached by peeling layers of encoding off another: what the search finds, and what a
// candidate of the answer is.
struct Decoding {
  std::string text;                // UTF-8; the text as it stands when steps is empty
  std::vector<std::string> steps;  // the layers peeled, outermost first
  int lost = 0;                    // characters lost on the way
  double weight = 0;               // what the steps cost the evidence, in steps
  std::string file_type;           // what the bytes are, when a layer gave a file of a known type
  std::string bytes;               // the bytes of that file

  // The exact bytes: the file's, or else the text's UTF-8.
  std::string_view Bytes() const { return file_type.empty() ? text : bytes; }
};

}  // namespace quillet
