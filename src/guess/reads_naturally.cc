/*
 * Judges a text's naturalness by scoring only a prefix of it, at most about 4096 bytes, with
 * ScoreNaturalness.
 */
#include "guess/reads_naturally.h"

#include <algorithm>
#include <cstdint>

#include "codec/lead_byte.h"
#include "guess/naturalness.h"

namespace quillet {
namespace {

constexpr std::int32_t kSample = 4096;

}  // namespace

bool ReadsNaturally(const LanguageData& language, const Text& text) {
  const std::int32_t end = std::min(text.Length(), kSample);
  // Not in the middle of a two-byte character.
  std::int32_t at = 0;
  while (at < end) at += codec::IsLeadByte(text[static_cast<std::size_t>(at)]) ? 2 : 1;
  return ScoreNaturalness(language, Text(text.View().substr(0, static_cast<std::size_t>(at))))
      .plausible;
}

}  // namespace quillet
