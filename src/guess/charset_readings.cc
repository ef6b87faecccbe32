/*
 * Turns bytes read as GBK, UTF-8 or BIG5, or UTF-16 characters, into GBK text and counts what was
 * lost on the way. GBK bytes are kept as they are up to a zero byte, and their undecodable
 * sequences are counted through LostInReading. Other charsets go through UTF-16 and
 * GbkFromCharacters, which counts the question marks the conversion added.
 */
#include "guess/charset_readings.h"

#include <algorithm>

#include "platform/edge_encoding.h"

namespace quillet {
namespace {

// The code page of each charset; an enum value outside the three falls back to GBK's.
std::uint32_t CodePageOf(Charset charset) {
  switch (charset) {
    case Charset::kGbk:
      return 936;
    case Charset::kUtf8:
      return 65001;
    case Charset::kBig5:
      return 950;
  }
  return 936;
}

}  // namespace

Reading GbkFromCharacters(std::u16string_view units) {
  int lost = 0;
  const std::size_t zero = units.find(u'\0');
  if (zero != std::u16string_view::npos) {
    // Every unit from the first U+0000 on counts as lost: with 10 units and a zero at 6, 4 are
    // lost.
    lost += static_cast<int>(units.size() - zero);
    units = units.substr(0, zero);
  }
  Reading reading{GbkFromUtf16(units), lost};
  // Whatever GBK lacks became "?"; U+FFFD too, which stands for what did not decode.
  const auto questions_before = std::count(units.begin(), units.end(), u'?');
  const std::string_view gbk = reading.text.View();
  const auto questions_after = std::count(gbk.begin(), gbk.end(), '?');
  // Question marks already in the input are no loss: 2 before and 5 after adds 3.
  reading.lost += static_cast<int>(questions_after - questions_before);
  return reading;
}

Reading ReadBytes(Charset charset, std::string_view bytes) {
  if (charset == Charset::kGbk) {
    const std::size_t zero = bytes.find('\0');
    const std::string_view kept = bytes.substr(0, zero);
    // Without a zero byte, find gives npos and substr keeps the whole view, so nothing is lost
    // here.
    Reading reading{Text(kept), static_cast<int>(bytes.size() - kept.size())};
    reading.lost += LostInReading(Charset::kGbk, kept);
    return reading;
  }
  return GbkFromCharacters(Utf16FromCodePage(CodePageOf(charset), bytes));
}

int LostInReading(Charset charset, std::string_view bytes) {
  const std::u16string units = Utf16FromCodePage(CodePageOf(charset), bytes);
  // For GBK only the undecodable sequences count, one U+FFFD each; other charsets take the loss of
  // a full reading.
  if (charset == Charset::kGbk)
    return static_cast<int>(std::count(units.begin(), units.end(), u'\xFFFD'));
  return ReadBytes(charset, bytes).lost;
}

}  // namespace quillet
