#include "guess/forms/copy_artefacts.h"

#include "guess/forms/tuning.h"

namespace quillet {
namespace {

// The UTF-8 of U+200B to U+200D, U+2060 and U+FEFF. Not the soft hyphen, which a page of
// Latin-1 mojibake holds for a byte AD.
constexpr std::string_view kArtefacts[] = {"\xE2\x80\x8B", "\xE2\x80\x8C", "\xE2\x80\x8D",
                                           "\xE2\x81\xA0", "\xEF\xBB\xBF"};

std::size_t ArtefactAt(std::string_view text, std::size_t at) {
  for (const std::string_view artefact : kArtefacts) {
    if (text.substr(at, artefact.size()) == artefact) return artefact.size();
  }
  return 0;
}

void FindCopyArtefacts(std::string_view text, const GuessContext&, const GuessLimits&,
                       Pieces& pieces) {
  AddWholeIf(text, WithoutCopyArtefacts(text), pieces);
}

}  // namespace

std::optional<std::string> WithoutCopyArtefacts(std::string_view text) {
  if (text.find('\xE2') == std::string_view::npos && text.find('\xEF') == std::string_view::npos) {
    return std::nullopt;
  }
  std::string out;
  out.reserve(text.size());
  bool found = false;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t size = ArtefactAt(text, at)) {
      at += size;
      found = true;
    } else {
      out += text[at++];
    }
  }
  if (!found) return std::nullopt;
  return out;
}

// What copying left is no encoding: taking it out costs the reading little.
constexpr Form kCopyArtefactsForm = {
    "清除零宽字符", std::nullopt, Yields::kText, FindCopyArtefacts,
    kEveryCharset,  {},           false,         tuning::kCopyArtefactsWeight};

}  // namespace quillet
