#include "guess/forms/unicode_escapes.h"

#include "guess/character_cases.h"

namespace quillet {
namespace {

TEST(UnicodeEscapesTest, DecodesEscapesInPlaceAndLeavesTheRest) {
  ExpectCharacters([](const char* t) { return UnicodeEscapesDecode(Units(t)); },
                   {
                       {"\\u4e2d\\u6587", "中文"},
                       {"{\"t\": \"\\u4E2D\\n\"}", "{\"t\": \"中\\n\"}"},  // other escapes stay
                       {"\\u{4E2D}\\u{6587}", "中文"},
                       {"\\u{004E2D}", "中"},  // six digits, the most the form takes
                       {"\\U00004e2d", "中"},
                       {"\\ud83d\\ude00", "😀"},      // one character
                       {"\\\\u4e2d", std::nullopt},  // an escaped backslash
                       {"\\u4e2", std::nullopt},
                       {"\\u0000", std::nullopt},  // U+0000 would end the text
                       {"\\u{110000}", std::nullopt},
                       {"plain", std::nullopt},
                   });
}

}  // namespace
}  // namespace quillet
