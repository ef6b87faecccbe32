#include "guess/bytes/readings.h"

#include <algorithm>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/script_mapping.h"
#include "codec/utf16.h"
#include "codec/utf8.h"

namespace quillet {
namespace {

// Units to a reading: each U+FFFD but those the bytes wrote themselves (literal) counted as
// lost, the text ended at its first U+0000.
Reading FromUnits(std::u16string units, std::size_t literal = 0) {
  Reading reading;
  const std::size_t zero = units.find(u'\0');
  if (zero != std::u16string::npos) {
    reading.lost += static_cast<int>(units.size() - zero);
    units.resize(zero);
  }
  for (std::size_t k = 0; k < units.size();) {
    const char32_t c = codec::NextCodePoint(units, k);
    reading.lost += c == codec::kReplacementCharacter || codec::IsSurrogate(c);
  }
  reading.lost -=
      static_cast<int>(std::min<std::size_t>(literal, static_cast<std::size_t>(reading.lost)));
  reading.text = codec::EncoderFor(codec::Charset::kUtf8)->Encode(units);
  return reading;
}

// How many bytes at the end begin a UTF-8 character that the end cuts off: a lead byte and the
// continuation bytes that fit it so far; 0 when the last character is whole.
std::size_t CutCharacter(std::string_view bytes) {
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: the lead is further back
    const std::size_t needed = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 1;
    if (b >= 0xF5 || needed <= back) return 0;
    // What is there must read as the start of a character: read it whole with the rest made up
    // of the least bytes that may follow (after E0 at least A0, after F0 at least 90).
    std::string whole(bytes.substr(bytes.size() - back));
    if (back == 1) whole += b == 0xE0 ? '\xA0' : b == 0xF0 ? '\x90' : '\x80';
    whole.resize(needed, '\x80');
    return codec::IsValidUtf8(whole) ? back : 0;
  }
  return 0;
}

// A byte-order mark at the start says how the rest is written; a decoder drops it.
std::u16string WithoutByteOrderMark(std::u16string units) {
  if (!units.empty() && units.front() == u'\uFEFF') units.erase(0, 1);
  return units;
}

}  // namespace

std::optional<Reading> ReadBytes(ReadAs charset, std::string_view bytes) {
  if ((charset == ReadAs::kUtf16Le || charset == ReadAs::kUtf16Be) && bytes.size() % 2 != 0) {
    return std::nullopt;
  }
  const codec::Decoder decoder = codec::DecoderFor(CodecCharset(charset));
  switch (charset) {
    case ReadAs::kBig5Simplified:
      return FromUnits(codec::kTraditionalToSimplified.Apply(decoder.Decode(bytes)));
    case ReadAs::kUtf8: {
      // Cut, where the rest is UTF-8 whole: bytes of another charset are no UTF-8 that was cut.
      std::size_t cut = CutCharacter(bytes);
      if (cut > 0 && !codec::IsValidUtf8(bytes.substr(0, bytes.size() - cut))) cut = 0;
      bytes.remove_suffix(cut);
      Reading reading = FromUnits(WithoutByteOrderMark(decoder.Decode(bytes)),
                                  decoder.SpelledReplacements(bytes));
      reading.cut = cut > 0;
      return reading;
    }
    case ReadAs::kUtf16Le:
    case ReadAs::kUtf16Be:
      return FromUnits(WithoutByteOrderMark(decoder.Decode(bytes)),
                       decoder.SpelledReplacements(bytes));
    default:
      return FromUnits(decoder.Decode(bytes), decoder.SpelledReplacements(bytes));
  }
}

std::string_view CharsetSuffix(ReadAs charset) {
  switch (charset) {
    case ReadAs::kGbk:
      return "GBK";
    case ReadAs::kUtf8:
      return "UTF8";
    case ReadAs::kBig5:
      return "BIG5";
    case ReadAs::kBig5Simplified:
      return "BIG5简体";
    case ReadAs::kGb18030:
      return "GB18030";
    case ReadAs::kUtf16Le:
      return "UTF16LE";
    case ReadAs::kUtf16Be:
      return "UTF16BE";
    case ReadAs::kWindows1252:
      return "Windows1252";
  }
  return {};
}

}  // namespace quillet
