/*
 * Judges whether a text reads naturally from at most its first 4096 bytes, cut where no character
 * is split. GBK bytes are cut on a double-byte boundary and converted to UTF-8, then judged the
 * same way.
 */
#include "guess/score/reads_naturally.h"

#include "codec/character_bounds.h"
#include "guess/score/naturalness.h"
#include "platform/edge_encoding.h"

namespace quillet {
namespace {

// The bytes of the start that is judged.
constexpr std::size_t kSample = 4096;

}  // namespace

bool ReadsNaturally(const LanguageData& language, std::string_view utf8) {
  return ScoreNaturalness(language, utf8.substr(0, codec::Utf8Prefix(utf8, kSample))).plausible;
}

bool ReadsNaturally(const LanguageData& language, const Text& gbk) {
  const std::string_view bytes = gbk.View();
  return ReadsNaturally(
      language, Utf8FromGbk(Text(bytes.substr(0, codec::DoubleBytePrefix(bytes, kSample)))));
}

}  // namespace quillet
