/*
 * Checks that CharsetNamed maps labels written in upper or lower case onto Charset values. Several
 * labels fold onto one wider charset, and an unknown or empty label gives nullopt.
 */
#include "codec/charset.h"

#include <gtest/gtest.h>

namespace quillet::codec {
namespace {

TEST(CharsetTest, NamesAsMailAndTheWebWriteThemInEitherCase) {
  EXPECT_EQ(CharsetNamed("GB2312"), Charset::kGbk);  // GBK holds it
  EXPECT_EQ(CharsetNamed("gbk"), Charset::kGbk);
  EXPECT_EQ(CharsetNamed("UTF-8"), Charset::kUtf8);
  EXPECT_EQ(CharsetNamed("Big5"), Charset::kBig5);
  EXPECT_EQ(CharsetNamed("ISO-8859-1"), Charset::kWindows1252);  // as browsers read it
  EXPECT_EQ(CharsetNamed("cp437"), Charset::kIbm437);
  // A label with no Charset gives nullopt rather than a fallback charset.
  EXPECT_EQ(CharsetNamed("koi8-r"), std::nullopt);
  EXPECT_EQ(CharsetNamed(""), std::nullopt);
}

}  // namespace
}  // namespace quillet::codec
