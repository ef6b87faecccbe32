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
                       {"\\x{4e2d}\\x{6587}", "中文"},  // Perl
                       {"\\u20013?\\u25991?", "中文"},  // RTF: decimal units, "?" for others
                       {"\\u-10179?\\u-8704?", "😀"},    // signed, a surrogate pair
                       {"\\u20013\\'d6\\'d0", "中"},    // the fallback a code page's bytes
                       {"U+4E2D U+6587", "中文"},
                       {"U+0048, U+0069", "Hi"},
                       {"U+0061 U+0020 U+0062", "a b"},  // a space named, not a separator
                       {"the sign U+20AC is", "the sign € is"},
                       {"AU+4E2D", std::nullopt},  // inside a word
                       {"U+4E2", std::nullopt},
                   });
}

}  // namespace
}  // namespace quillet
