#include "guess/forms/json_escapes.h"

#include "guess/character_cases.h"

namespace quillet {
namespace {

TEST(JsonEscapesTest, DoubledBackslashesUndoneOnce) {
  ExpectCharacters(JsonUnescapeOnce, {
                                         {"{\"a\":\"\\\\u4e2d\\\\/x\"}", "{\"a\":\"\\u4e2d\\/x\"}"},
                                         {"\\u4e2d", std::nullopt},  // no doubled backslash
                                     });
}

}  // namespace
}  // namespace quillet
