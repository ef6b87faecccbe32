#pragma once

// One shape for every decoding form the guess knows. A form finds the pieces of a text written
// in it and decodes each; what it yields is characters, or bytes, which the search then reads in
// every charset that can make sense of them. Each form is one file: its decoder, its cheap check
// and its entry; form_table.cc lists them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "guess/bytes/readings.h"
#include "report/report_rows.h"

namespace quillet {

class GuessContext;
struct GuessLimits;

enum class Yields : std::uint8_t { kText, kBytes };

// A piece of a text in a form: [begin, end) of its UTF-8, and what it decodes to (UTF-8 text,
// or bytes). Pieces come in order and do not overlap.
struct Piece {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string decoded;
  double weight = 0;  // what the piece's decoding costs beyond the form's step, in steps
};
using Pieces = std::vector<Piece>;

// A form's reading in a charset that is a row of the report: Base64 read as GBK is BASE64解码.
struct RowReading {
  ReadAs charset;
  Row row;
};

struct Form {
  // The step's name, UTF-8: the label of the form's row of the report, if it has one, then
  // name.
  std::string_view name;
  std::optional<Row> row;
  Yields yields;
  // Appends the pieces of text in the form, decoded; none when the text holds none.
  void (*find)(std::string_view text, const GuessContext& context, const GuessLimits& limits,
               Pieces& pieces);
  Charsets charsets = kEveryCharset;  // for bytes: the charsets they are read in
  std::span<const RowReading> row_readings = {};
  // Also for texts that lost characters in an earlier reading: it puts them back.
  bool repairs = false;
  double weight = 1;  // what the step costs the result's evidence, in steps
};

// Every form, the report's decoders first.
std::span<const Form* const> Forms();

// The name of a form's step: "BASE64解码", "MIME解码".
std::string StepName(const Form& form);
// The name of a step that read bytes of a form in a charset: "BASE64解码UTF8".
std::string ReadingStepName(const Form& form, ReadAs charset);

// What the forms share as they find their pieces.

// Adds the whole text as one piece, decoded.
void AddWhole(std::string_view text, std::string decoded, Pieces& pieces);
// The same, when there is a decoding and it changes the text.
void AddWholeIf(std::string_view text, std::optional<std::string> decoded, Pieces& pieces);
// The same for a decoder of UTF-16 units.
void AddWholeUnits(std::string_view text,
                   std::optional<std::u16string> (*decode)(std::u16string_view units),
                   Pieces& pieces);
// The text without white space at either end, and where it begins.
std::string_view Trimmed(std::string_view text, std::size_t& start);
bool IsAscii(std::string_view text);

}  // namespace quillet
