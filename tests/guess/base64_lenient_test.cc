#include "guess/base64_lenient.h"

#include "guess/decoder_cases.h"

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
                                         {"YWI", std::nullopt},       // too short to say
                                         {"YW Jj", std::nullopt},     // a space is no Base64
                                         {"YWJjZ", std::nullopt},     // a length no Base64 has
                                         {"YW=I", std::nullopt},      // fill inside
                                         {"YWJj====", std::nullopt},  // too much fill
                                         {"not base64!", std::nullopt},
                                     });
  EXPECT_TRUE(IsStandardBase64("YWI="));
  EXPECT_FALSE(IsStandardBase64("YWI"));
  EXPECT_FALSE(IsStandardBase64("-_-_"));
  EXPECT_FALSE(IsStandardBase64("===="));
}

}  // namespace
}  // namespace quillet
