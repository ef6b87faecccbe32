#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "codec/charset.h"

namespace quillet {

// What the command line of quillet-report asks for.
struct Options {
  codec::Charset encoding = codec::Charset::kUtf8;  // of input and output: kUtf8 or kGbk
  std::optional<std::string> text;                  // absent: read standard input
  bool json = false;
  bool lines = false;
  bool guess = false;
  int top = 5;                     // candidates a guess shows
  std::vector<int> rows;           // the report's rows to show, in order; empty: all
  std::optional<std::string> key;  // RC4's key, in the input's encoding; absent: the empty key
  bool list = false;               // the rows and the guess's steps instead of a report
  std::vector<std::string> steps;  // a chain of the guess's steps to decode with; empty: none
  int jobs = 0;                    // threads for --lines; 0: one for each core
  bool help = false;
  bool version = false;
};

// The options, or why the command line is bad (one line, without the program's name).
std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> arguments);

// The text of --help.
std::string_view Usage();

}  // namespace quillet
