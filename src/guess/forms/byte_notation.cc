#include "guess/forms/byte_notation.h"

#include <algorithm>
#include <cctype>

#include "guess/forms/tuning.h"

namespace quillet {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether a stretch of text holds words: a letter, or a character past ASCII.
bool HasText(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
}

// Whether the text outside a run is only what frames it: white space, brackets and quotes, and
// a short name before them ("<Buffer", "X'", "[]byte{", "new byte[] {").
bool FramesOnly(std::string_view text, const NotatedBytes& run) {
  const std::string_view before = text.substr(0, run.begin);
  const std::string_view after = text.substr(run.end);
  const auto framing = [](char c) {
    return IsSpace(c) || IsNotationOpener(c) || IsNotationCloser(c) || c == ';' || c == ',';
  };
  if (!std::all_of(after.begin(), after.end(), framing)) return false;
  std::size_t name = 0;
  for (const char c : before) {
    if (framing(c)) continue;
    if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
    ++name;
  }
  return name <= tuning::kNotationFrameName;
}

const NotatedBytes* WholeRun(std::string_view text, const std::vector<NotatedBytes>& runs,
                             ByteRadix radix) {
  const NotatedBytes* whole = nullptr;
  for (const NotatedBytes& run : runs) {
    if (run.radix != radix) continue;
    if (whole != nullptr) return nullptr;
    whole = &run;
  }
  return whole != nullptr && FramesOnly(text, *whole) ? whole : nullptr;
}

// The whole text (trimmed) as one piece when it is one run with its framing; else each run that
// is long enough to be more than a word as a piece in place.
void FindRuns(std::string_view text, ByteRadix radix, Pieces& pieces) {
  if (radix == ByteRadix::kHexadecimal) {
    if (std::optional<std::string> dump = ReadHexDump(text)) {
      AddWhole(text, std::move(*dump), pieces);
      return;
    }
  }
  const std::vector<NotatedBytes> runs = FindNotatedBytes(text);
  if (const NotatedBytes* whole = WholeRun(text, runs, radix)) {
    std::size_t start;
    const std::string_view trimmed = Trimmed(text, start);
    pieces.push_back({start, start + trimmed.size(), whole->bytes});
    return;
  }
  // Runs inside other text: there must be text around them (letters, or characters past
  // ASCII). Runs that only something else breaks apart ("6C 6F =\r\n72", a quoted-printable
  // soft line break) are one run still in another form, to be peeled first.
  std::vector<const NotatedBytes*> found;
  std::size_t at = 0;
  bool around = false;
  for (const NotatedBytes& run : runs) {
    if (run.radix != radix || run.bytes.size() < tuning::kNotationPieceBytes || run.begin < at) {
      continue;
    }
    around |= HasText(text.substr(at, run.begin - at));
    at = run.end;
    found.push_back(&run);
  }
  around |= HasText(text.substr(at));
  if (!around) return;
  for (const NotatedBytes* run : found) pieces.push_back({run->begin, run->end, run->bytes});
}

bool HasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void FindHexadecimal(std::string_view text, const GuessContext&, const GuessLimits&,
                     Pieces& pieces) {
  if (HasDigit(text)) FindRuns(text, ByteRadix::kHexadecimal, pieces);
}
void FindDecimalBytes(std::string_view text, const GuessContext&, const GuessLimits&,
                      Pieces& pieces) {
  if (HasDigit(text)) FindRuns(text, ByteRadix::kDecimal, pieces);
}
// Eight binary digits in a row somewhere.
bool HasBinaryWord(std::string_view text) {
  std::size_t run = 0;
  for (const char c : text) {
    run = c == '0' || c == '1' ? run + 1 : 0;
    if (run == 8) return true;
  }
  return false;
}

void FindBinaryBytes(std::string_view text, const GuessContext&, const GuessLimits&,
                     Pieces& pieces) {
  if (HasBinaryWord(text)) FindRuns(text, ByteRadix::kBinary, pieces);
}

}  // namespace

std::optional<std::string> NotatedBytesDecode(std::string_view text, ByteRadix radix) {
  Pieces pieces;
  FindRuns(text, radix, pieces);
  std::size_t start;
  const std::string_view trimmed = Trimmed(text, start);
  if (pieces.size() != 1 || pieces[0].begin != start ||
      pieces[0].end - pieces[0].begin != trimmed.size()) {
    return std::nullopt;
  }
  return std::move(pieces[0].decoded);
}

constexpr Form kHexadecimalForm = {"十六进制解码", std::nullopt, Yields::kBytes, FindHexadecimal};
constexpr Form kDecimalBytesForm = {"十进制解码", std::nullopt, Yields::kBytes, FindDecimalBytes};
constexpr Form kBinaryBytesForm = {"二进制解码", std::nullopt, Yields::kBytes, FindBinaryBytes};

}  // namespace quillet
