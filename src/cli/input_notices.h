#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "text/values.h"

namespace quillet {

// What quillet-report says on standard error when UTF-8 input does not come through to GBK
// whole: the characters GBK lacks, how many and which, or, when the input is no UTF-8 at all,
// that --encoding=gbk may be what it needs.
class InputNotices {
 public:
  explicit InputNotices(std::FILE* errors) : errors_(errors) {}

  // utf8 as typed and gbk as the run got it; line is 0 for a whole text, else the line's
  // number. Names the characters lost on errors; returns true when the input is no UTF-8,
  // for which GiveGbkHint speaks. A function of its own, for texts worked on apart.
  static bool NoteLostCharacters(std::string_view utf8, const Text& gbk, std::size_t line,
                                 std::FILE* errors);
  // That --encoding=gbk may be what the input needs: once a run.
  void GiveGbkHint(std::size_t line);

 private:
  std::FILE* errors_;
  bool suggested_gbk_ = false;
};

}  // namespace quillet
