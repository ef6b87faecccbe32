#pragma once

// The guess: what a text said before it was encoded. It peels up to four layers of encoding off
// the text as the person pasted it (UTF-8), every way the decoding forms allow, and ranks what
// comes out by how natural it reads. Unicode throughout: nothing a text holds is lost on the
// way.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "guess/forms/file_types.h"
#include "guess/repair/mojibake_repair.h"
#include "guess/score/language_data.h"

namespace quillet {

// What the guess needs beyond the text: its language data, what says which file bytes are, and
// what the mojibake repair reads off them. Built once by a program and passed down; a value.
class GuessContext {
 public:
  explicit GuessContext(LanguageData language, FileTypes file_types = FileTypes())
      : language_(std::move(language)), files_(std::move(file_types)), repair_(language_) {}

  const LanguageData& Language() const { return language_; }
  const FileTypes& Files() const { return files_; }
  const MojibakeRepair& Repair() const { return repair_; }

 private:
  LanguageData language_;
  FileTypes files_;
  MojibakeRepair repair_;
};

struct GuessLimits {
  std::size_t top = 5;               // candidates returned
  int max_depth = 4;                 // layers peeled
  std::size_t max_texts = 400;       // texts looked at
  std::size_t max_bytes_factor = 4;  // their bytes, as a multiple of the text's, at most
  std::string rc4_key;               // the key of the RC4 step, GBK bytes; the report's is empty
};

// A text reached by peeling layers of encoding off another.
struct Decoding {
  std::string text;                // UTF-8
  std::vector<std::string> steps;  // the layers peeled, outermost first
  int lost = 0;                    // characters lost on the way
  double weight = 0;               // what the steps cost the evidence, in steps
  std::string file_type;           // what the bytes are, when a layer gave a file of a known type
  std::string bytes;               // the bytes of that file
};

// One answer to "what was this text before it was encoded".
struct Candidate {
  std::string result;              // UTF-8; the text as it stands when steps is empty
  std::vector<std::string> steps;  // the decoding layers peeled, outermost first
  double score = 0;                // [0, 1]: how natural the result reads, less a little per step
  bool plausible = false;
  std::string file_type;  // what the bytes are, when a layer gave a file of a known type
  std::string bytes;      // the exact bytes: the result's UTF-8, or the whole file's
};

// Every distinct text that up to max_depth layers of decoding lead to, breadth first, the text
// itself first. Bounded in time and memory whatever the text; bytes that are not UTF-8 are
// read as U+FFFD.
// text is taken as it is given, so that a large one is held once.
std::vector<Decoding> PeelLayers(const GuessContext& context, std::string text,
                                 const GuessLimits& limits = {});

// The decodings that read most naturally, best first (ties: fewer steps first).
std::vector<Candidate> RankDecodings(const GuessContext& context, std::vector<Decoding> decodings,
                                     std::size_t top);

// Both: the answer to what the text was.
std::vector<Candidate> GuessOriginal(const GuessContext& context, std::string text,
                                     const GuessLimits& limits = {});

}  // namespace quillet
