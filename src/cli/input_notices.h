#pragma once

#include <cstddef>
#include <string_view>

#include "platform/output.h"
#include "text/values.h"

namespace quillet {

// What quillet-report says on standard error when UTF-8 input does not come through to GBK
// whole: the characters GBK lacks, how many and which, or, when the input is no UTF-8 at all,
// that --encoding=gbk may be what it needs.
class InputNotices {
 public:
  explicit InputNotices(Output& errors) : errors_(errors) {}

  // utf8 as typed and gbk as the run got it; line is 0 for a whole text, else the line's
  // number. Names the characters lost on errors; returns true when the input is no UTF-8,
  // for which GiveGbkHint speaks. A function of its own, for texts worked on apart.
  static bool NoteLostCharacters(std::string_view utf8, const Text& gbk, std::size_t line,
                                 Output& errors);
  // That the input, or the line, is not UTF-8; that --encoding=gbk may be what it needs, with
  // the first such line of a run.
  void GiveGbkHint(std::size_t line);

  // The report's message for an empty text as it stands, or for a line of several with its
  // number before it ("quillet-report: line 3: 请输入测试文本！！"), in GBK as the message is.
  static Text EmptyTextNotice(const Text& message, std::size_t line);

 private:
  Output& errors_;
  bool suggested_gbk_ = false;
};

}  // namespace quillet
