/*
 * Checks the lenient percent decoder, which decodes valid escapes and passes stray percent signs
 * through, and the test for escapes written only in upper case.
 */
#include "guess/percent_decoding.h"

#include "guess/decoder_cases.h"

namespace quillet {
namespace {

TEST(PercentDecodingTest, PercentEscapesOfEitherCaseAndFormSpaces) {
  // A result comes back only when something was decoded: "50%" and "%zz" give none, while "100%
  // sure" keeps its lone sign beside a good escape.
  ExpectDecodes([](std::string_view t) { return PercentDecodeLenient(t, false); },
                {{"%E4%b8%ad", "\xE4\xB8\xAD"},
                 {"q=%D6%D0&x=1+2", "q=\xD6\xD0&x=1+2"},
                 {"100% sure %41", "100% sure A"},
                 {"plain", std::nullopt},
                 {"50%", std::nullopt},
                 {"%zz", std::nullopt}});
  ExpectDecodes([](std::string_view t) { return PercentDecodeLenient(t, true); },
                {{"a+b%2B", "a b+"}, {"a+b", "a b"}, {"ab", std::nullopt}});
  EXPECT_TRUE(HasOnlyUpperCaseEscapes("%D6%D0ab"));
  EXPECT_FALSE(HasOnlyUpperCaseEscapes("%d6%D0"));
  EXPECT_FALSE(HasOnlyUpperCaseEscapes("%D6%"));
  EXPECT_FALSE(HasOnlyUpperCaseEscapes("no escape"));
}

}  // namespace
}  // namespace quillet
