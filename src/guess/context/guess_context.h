#pragma once

// What every step of the guess may need beyond its text: the data, read once by a program and
// passed down as a value, and the limits of one run.

#include <cstddef>
#include <string>

#include "guess/bytes/file_types.h"
#include "guess/repair/mojibake_repair.h"
#include "guess/score/language_data.h"

namespace quillet {

// The guess's language data, what says which file bytes are, and what the mojibake repair reads
// off them.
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

}  // namespace quillet
