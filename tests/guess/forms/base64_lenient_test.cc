#include "guess/forms/base64_lenient.h"

#include <vector>

#include "guess/decoder_cases.h"
#include "guess/test_language.h"

namespace quillet {
namespace {

TEST(Base64LenientTest, Base64InEveryWebForm) {
  ExpectDecodes(Base64DecodeLenient, {
                                         {"5Lit5paH", "\xE4\xB8\xAD\xE6\x96\x87"},
                                         {"YWI=", "ab"},
                                         {"YWJjZA", "abcd"},        // no fill
                                         {"-_-_", "\xFB\xFF\xBF"},  // the URL-safe alphabet
                                         {"YW\r\nJj", "abc"},       // lines
                                         {"ZQ==", "e"},
                                         {"YWI", std::nullopt},     // too short to say
                                         {"YW Jj", std::nullopt},   // a space is no Base64
                                         {"YWJjZ", "abc"},          // cut: read up to what is whole
                                         {"YWJjZ=", std::nullopt},  // fill after a lone character
                                         {"YW=I", std::nullopt},    // fill inside
                                         {"YWJj====", std::nullopt},  // too much fill
                                         // fill that completes no group
                                         {"YWJj=", std::nullopt},
                                         {"YQ=", std::nullopt},
                                         {"not base64!", std::nullopt},
                                     });
  EXPECT_TRUE(IsStandardBase64("YWI="));
  EXPECT_FALSE(IsStandardBase64("YWI"));
  EXPECT_FALSE(IsStandardBase64("-_-_"));
  EXPECT_FALSE(IsStandardBase64("===="));
}

// Runs inside other text: a cookie's value, a field of a log line; words and short runs are
// no Base64.
TEST(Base64LenientTest, RunsOfBase64InsideText) {
  const LanguageData language = SmallLanguage("", "internationalization\n");
  std::vector<Piece> pieces;
  FindBase64Runs("id=42; name=5Lit5paH5Lit5paH5Lit; ok", language.English(), pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].begin, 12u);
  EXPECT_EQ(pieces[0].decoded, "中文中文中");
  pieces.clear();
  FindBase64Runs("internationalization ABCDEFGHIJKLMNOPabcdefgh= short1 5Lit", language.English(),
                 pieces);
  ASSERT_EQ(pieces.size(), 1u);  // the word, a run too short, and one of fill inside are not
  EXPECT_EQ(pieces[0].begin, 21u);
}

}  // namespace
}  // namespace quillet
