/*
 * Decodes bytes in a chosen charset into UTF-8 and counts what the decoding lost. ReadBytes picks
 * the codec's decoder and maps traditional to simplified for the Big5 simplified reading.
 * FromUnits cuts the text at U+0000, counts replacement characters and surrogates as lost, and
 * credits back replacements the bytes spelled out themselves. CharsetSuffix names each charset for
 * the step.
 */
#include "guess/forms/readings.h"

#include <algorithm>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/script_mapping.h"
#include "codec/utf16.h"

namespace quillet {
namespace {

// Units to a reading: each U+FFFD but those the bytes wrote themselves (literal) counted as
// lost, the text ended at its first U+0000.
Reading FromUnits(std::u16string units, std::size_t literal = 0) {
  Reading reading;
  const std::size_t zero = units.find(u'\0');
  if (zero != std::u16string::npos) {
    // Every unit from the first U+0000 on counts as lost, so "ab\0cd" keeps "ab" and loses 3.
    reading.lost += static_cast<int>(units.size() - zero);
    units.resize(zero);
  }
  for (std::size_t k = 0; k < units.size();) {
    const char32_t c = codec::NextCodePoint(units, k);
    reading.lost += c == codec::kReplacementCharacter || codec::IsSurrogate(c);
  }
  // The credit is capped at the lost count, so spelled replacements never push it below zero.
  reading.lost -=
      static_cast<int>(std::min<std::size_t>(literal, static_cast<std::size_t>(reading.lost)));
  reading.text = codec::EncoderFor(codec::Charset::kUtf8)->Encode(units);
  return reading;
}

}  // namespace

std::optional<Reading> ReadBytes(Charset charset, std::string_view bytes) {
  if ((charset == Charset::kUtf16Le || charset == Charset::kUtf16Be) && bytes.size() % 2 != 0) {
    return std::nullopt;
  }
  const codec::Decoder decoder = codec::DecoderFor(CodecCharset(charset));
  if (charset == Charset::kBig5Simplified) {
    // No literal credit is passed here, so every U+FFFD left after the mapping counts as lost.
    return FromUnits(codec::kTraditionalToSimplified.Apply(decoder.Decode(bytes)));
  }
  return FromUnits(decoder.Decode(bytes), decoder.SpelledReplacements(bytes));
}

std::string_view CharsetSuffix(Charset charset) {
  switch (charset) {
    case Charset::kGbk:
      return "GBK";
    case Charset::kUtf8:
      return "UTF8";
    case Charset::kBig5:
      return "BIG5";
    case Charset::kBig5Simplified:
      return "BIG5简体";
    case Charset::kGb18030:
      return "GB18030";
    case Charset::kUtf16Le:
      return "UTF16LE";
    case Charset::kUtf16Be:
      return "UTF16BE";
    case Charset::kWindows1252:
      return "Windows1252";
  }
  return {};
}

}  // namespace quillet
