#include "guess/forms/css_escapes.h"

#include "guess/character_cases.h"

namespace quillet {
namespace {

TEST(CssEscapesTest, EscapesOfCharactersPastAsciiInPlace) {
  ExpectCharacters(CssEscapesDecode, {
                                         {"\\4E2D \\6587", "中文"},
                                         {"a\\4e2d b", "a中b"},
                                         {"\\1F600", "😀"},
                                         {"C:\\41", std::nullopt},  // ASCII: a path, not CSS
                                         {"\\D800x", std::nullopt},
                                     });
}

}  // namespace
}  // namespace quillet
