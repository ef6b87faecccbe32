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
                                         // four digits end where a non-digit is; fewer only
                                         // with the white space that ends them
                                         {"\\4e2dx", "中x"},
                                         {"\\4e2 x", "Ӣx"},
                                         {"\\4e2x", std::nullopt},
                                     });
}

}  // namespace
}  // namespace quillet
