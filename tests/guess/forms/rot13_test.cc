/*
 * Checks that Rot13 moves only ASCII letters thirteen places, wrapping z to m, and undoes itself.
 */
#include "guess/forms/rot13.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(Rot13Test, TurnsLettersOnlyAndUndoesItself) {
  EXPECT_EQ(Rot13("Hello, World! 123 中文"), "Uryyb, Jbeyq! 123 中文");
  EXPECT_EQ(Rot13(Rot13("The quick brown fox")), "The quick brown fox");
  EXPECT_EQ(Rot13("azAZ"), "nmNM");
}

}  // namespace
}  // namespace quillet
