// The generated composition pairs and combining marks against ICU's normalizer.

#include "codec/composition.h"

#include <gtest/gtest.h>

#include <string>

#include "icu_reference.h"

namespace quillet::codec {
namespace {

TEST(CompositionTest, EveryCombiningMarkAndEveryPairAsIcuHasThem) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    ASSERT_EQ(IsCombiningMark(c), icu_reference::IsCombiningMark(c))
        << std::hex << static_cast<unsigned>(c);
  }
  int pairs = 0;
  for (std::size_t k = 0; k < kCompositionData.pair_count; ++k) {
    const CompositionPair& p = kCompositionData.pairs[k];
    ASSERT_EQ(icu_reference::ComposePair(p.base, p.mark), static_cast<std::int32_t>(p.composed));
    ++pairs;
  }
  // And no pair of a base and a mark that ICU composes is missing: every composed character.
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    char32_t base, mark;
    if (icu_reference::TwoPartDecomposition(c, base, mark) &&
        icu_reference::IsCombiningMark(mark) &&
        icu_reference::ComposePair(base, mark) == static_cast<std::int32_t>(c)) {
      ASSERT_EQ(ComposePair(base, mark), c) << std::hex << static_cast<unsigned>(c);
    }
  }
  EXPECT_GT(pairs, 900);
}

TEST(CompositionTest, ComposesPairwiseWhereTheTargetHasTheCharacter) {
  std::u16string text = u"e\u0301A\u030Ax\u0301\U0001F600";
  ComposePairs(text, [](char32_t c) { return c != 0xC5; });  // a target without Å
  EXPECT_EQ(text, u"\u00E9A\u030Ax\u0301\U0001F600");
  std::u16string lone = u"\xD800\u0301";  // a lone surrogate is a base like any other
  ComposePairs(lone, [](char32_t) { return true; });
  EXPECT_EQ(lone, u"\xD800\u0301");
  EXPECT_FALSE(MayCompose(u"中文abc"));
  EXPECT_TRUE(MayCompose(u"e\u0301"));
}

}  // namespace
}  // namespace quillet::codec
