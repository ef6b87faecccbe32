/*
 * Writes the notices on standard error about input that did not come through to GBK whole.
 * NoteLostCharacters first compares how many "?" the UTF-8 and GBK forms hold, and only when the
 * counts differ decodes the UTF-8 to find the characters that went, naming up to kMostNamed of
 * them with their codes. GiveGbkHint keeps one flag across calls, so that only the first non-UTF-8
 * line of a run carries the --encoding=gbk suggestion. EmptyTextNotice puts a line number before
 * the GBK message by way of UTF-8 and back.
 */
#include "cli/input_notices.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/translate.h"
#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/utf16.h"
#include "codec/utf8.h"
#include "platform/edge_encoding.h"
#include "platform/messages.h"

namespace quillet {
namespace {

// Enough to recognise what went, few enough for one line.
constexpr std::size_t kMostNamed = 8;

// Counts literal "?" bytes. Each character GBK lacks adds one "?" to the GBK form, so a difference
// in counts is the sign of a loss.
std::size_t QuestionMarks(std::string_view bytes) {
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '?'));
}

// "😀 U+1F600, 한 U+D55C": each character and its code, which tells the invisible ones apart.
std::string Named(const GbkLoss& loss) {
  std::string named;
  for (const char32_t c : loss.first_distinct) {
    if (!named.empty()) named += ", ";
    std::u16string unit;
    codec::AppendUtf16(unit, codec::IsSurrogate(c) ? codec::kReplacementCharacter : c);
    char code[16];
    // %04X pads to at least four hex digits: U+00E9, U+1F600. The 16 bytes hold " U+", up to eight
    // digits and the terminator.
    std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
    named += codec::EncoderFor(codec::Charset::kUtf8)->Encode(unit) + code;
  }
  if (loss.more_distinct) named += " ...";
  return named;
}

}  // namespace

bool InputNotices::NoteLostCharacters(std::string_view utf8, const Text& gbk, std::size_t line,
                                      Output& errors) {
  // Nothing lost costs no more than counting.
  if (QuestionMarks(gbk.View()) == QuestionMarks(utf8)) return false;
  // Ill-formed UTF-8 is not named here; true sends the caller to GiveGbkHint instead.
  if (!codec::IsValidUtf8(utf8)) return true;
  // Decoding happens only once a loss is known. first_distinct holds the characters named, and
  // more_distinct marks that further ones went unnamed.
  const GbkLoss loss =
      FindGbkLoss(codec::DecoderFor(codec::Charset::kUtf8).Decode(utf8), kMostNamed);
  // TrN picks the form by loss.count: 1 gives "1 character ...", 3 gives "3 characters ...".
  const std::string lost =
      FormatMessage(TrN("%zu character that GBK lacks became \"?\": %s",
                        "%zu characters that GBK lacks became \"?\": %s", loss.count),
                    loss.count, Named(loss).c_str());
  errors.Write("quillet-report: " +
               (line == 0 ? lost : FormatMessage(Tr("line %zu: %s"), line, lost.c_str())) + "\n");
  return false;
}

void InputNotices::GiveGbkHint(std::size_t line) {
  std::string message;
  if (line == 0) {
    message =
        Tr("the input is not UTF-8, and its malformed bytes became \"?\"; if it is GBK, "
           "give --encoding=gbk");
  } else if (!suggested_gbk_) {
    message = FormatMessage(Tr("line %zu is not UTF-8, and its malformed bytes became \"?\"; "
                               "if the input is GBK, give --encoding=gbk"),
                            line);
  } else {
    message =
        FormatMessage(Tr("line %zu is not UTF-8, and its malformed bytes became \"?\""), line);
  }
  // Set after any hint, so each later line gets the short form without the suggestion.
  suggested_gbk_ = true;
  errors_.Write("quillet-report: " + message + "\n");
}

Text InputNotices::EmptyTextNotice(const Text& message, std::size_t line) {
  if (line == 0) return message;
  // The GBK message is read into UTF-8 so that the translated "line %zu: " prefix can join it, and
  // the whole goes back to GBK.
  return GbkFromUtf8("quillet-report: " +
                     FormatMessage(Tr("line %zu: %s"), line, Utf8FromGbk(message).c_str()));
}

}  // namespace quillet
