#include "guess/forms/copy_artefacts.h"

#include "guess/character_cases.h"

namespace quillet {
namespace {

TEST(CopyArtefactsTest, InvisibleCharactersCopyingLeftGo) {
  ExpectCharacters(WithoutCopyArtefacts,
                   {
                       {"5Lit\u200B5paH", "5Lit5paH"},    // a zero-width space inside a token
                       {"\uFEFF%E4%B8%AD", "%E4%B8%AD"},  // a byte-order mark at the start
                       {"a\u200C\u200D\u2060b", "ab"},
                       {"ä¸\u00ADæ", std::nullopt},  // a soft hyphen is Latin-1's byte AD
                       {"中文 plain", std::nullopt},
                   });
}

}  // namespace
}  // namespace quillet
