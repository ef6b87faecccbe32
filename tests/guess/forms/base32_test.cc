#include "guess/forms/base32.h"

#include "guess/decoder_cases.h"

namespace quillet {
namespace {

TEST(Base32Test, DecodesWithOrWithoutFillInEitherCase) {
  ExpectDecodes(Base32Decode, {
                                  {"4S4K3ZUWQ4======", "中文"},
                                  {"4s4k3zuwq4", "中文"},  // lower case, no fill
                                  {"MFRGG===", "abc"},
                                  {"MFRGG", "abc"},
                                  {"MFRGGZDF", "abcde"},
                                  {"MFRG", std::nullopt},      // bits left over
                                  {"MFRGG==", std::nullopt},   // fill to no multiple of eight
                                  {"MFRG1===", std::nullopt},  // 1 is no Base32
                                  {"Mf", std::nullopt},        // two cases
                              });
}

}  // namespace
}  // namespace quillet
