#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "guess/file_types.h"
#include "guess/language_data.h"
#include "guess/mojibake_repair.h"
#include "text/values.h"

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
  // The key the RC4 step deciphers with: the report's empty key unless one is given.
  const Text& Rc4Key() const { return rc4_key_; }
  void SetRc4Key(Text key) { rc4_key_ = std::move(key); }

 private:
  LanguageData language_;
  FileTypes files_;
  MojibakeRepair repair_;
  Text rc4_key_;
};

// A text reached by peeling layers of encoding off another.
struct Decoding {
  Text text;                // GBK
  std::vector<Text> steps;  // the layers peeled, outermost first; names in GBK
  int lost = 0;             // characters lost on the way
  double weight = 0;        // what the steps cost the evidence, in steps
  std::string file_type;    // what the bytes are, when a layer gave a file of a known type
  std::string bytes;        // the bytes of that file
};

// One answer to "what was this text before it was encoded".
struct Candidate {
  Text result;              // GBK; the text as it stands when steps is empty
  std::vector<Text> steps;  // the decoding layers peeled, outermost first; names in GBK
  double score = 0;         // [0, 1]: how natural the result reads, less a little per step
  bool plausible = false;
  std::string file_type;  // what the bytes are, when a layer gave a file of a known type
  std::string bytes;      // the exact bytes: the result's, or the whole file's
};

struct GuessLimits {
  std::size_t top = 5;               // candidates returned
  int max_depth = 4;                 // layers peeled
  std::size_t max_texts = 400;       // texts looked at
  std::size_t max_bytes_factor = 6;  // their bytes, as a multiple of the text's, at most
};

// Every distinct text that up to max_depth layers of decoding lead to, breadth first, the text
// itself first. Bounded in time and memory whatever the text.
std::vector<Decoding> PeelLayers(const GuessContext& context, const Text& text,
                                 const GuessLimits& limits = {});

// The decodings that read most naturally, best first (ties: fewer steps first).
std::vector<Candidate> RankDecodings(const GuessContext& context, std::vector<Decoding> decodings,
                                     std::size_t top);

// Both: the answer to what the text was.
std::vector<Candidate> GuessOriginal(const GuessContext& context, const Text& text,
                                     const GuessLimits& limits = {});

}  // namespace quillet
