#include "guess/forms/jwt.h"

#include "guess/character_cases.h"

namespace quillet {
namespace {

TEST(JwtTest, HeaderAndPayloadDecodedSignatureKept) {
  ExpectCharacters(JwtDecode, {
                                  {"eyJhbGciOiJIUzI1NiJ9.eyJuYW1lIjoi5Lit5paHIn0.c2lnbmF0dXJl",
                                   "{\"alg\":\"HS256\"}.{\"name\":\"中文\"}.c2lnbmF0dXJl"},
                                  {"eyJhbGciOiJIUzI1NiJ9.bm90IGpzb24.c2ln",
                                   std::nullopt},  // a payload that is no JSON
                                  {"a.b.c", std::nullopt},
                                  {"eyJhbGciOiJIUzI1NiJ9.eyJ4IjoxfQ", std::nullopt},  // two parts
                              });
}

}  // namespace
}  // namespace quillet
