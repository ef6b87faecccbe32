#include "guess/score/reads_naturally.h"

#include <algorithm>
#include <cstdint>

#include "codec/lead_byte.h"
#include "guess/score/naturalness.h"
#include "platform/edge_encoding.h"

namespace quillet {
namespace {

// The bytes of the start that is judged.
constexpr std::size_t kSample = 4096;

}  // namespace

bool ReadsNaturally(const LanguageData& language, std::string_view utf8) {
  std::size_t end = std::min(utf8.size(), kSample);
  while (end < utf8.size() && (utf8[end] & 0xC0) == 0x80) --end;  // not inside a character
  return ScoreNaturalness(language, utf8.substr(0, end)).plausible;
}

bool ReadsNaturally(const LanguageData& language, const Text& gbk) {
  const auto end = static_cast<std::int32_t>(std::min<std::size_t>(gbk.View().size(), kSample));
  // Not in the middle of a two-byte character.
  std::int32_t at = 0;
  while (at < end) at += codec::IsLeadByte(gbk[static_cast<std::size_t>(at)]) ? 2 : 1;
  return ReadsNaturally(language,
                        Utf8FromGbk(Text(gbk.View().substr(0, static_cast<std::size_t>(at)))));
}

}  // namespace quillet
