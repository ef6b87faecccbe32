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

// Against a target that has every character but Å.
TEST(CompositionTest, ComposesPairwiseWhereTheTargetHasTheCharacter) {
  struct Case {
    std::u16string_view text;
    std::u16string_view composed;
  };
  for (const Case& c : {
           Case{u"e\u0301A\u030Ax\u0301\U0001F600", u"\u00E9A\u030Ax\u0301\U0001F600"},
           Case{u"\xD800\u0301", u"\xD800\u0301"},  // a lone surrogate is a base like any other
           Case{u"a\u0300", u"\u00E0"},
           Case{u"\u1B05\u1B35", u"\u1B06"},
           Case{u"\u304B\u3099", u"\u304C"},  // the kana's voicing marks
           Case{u"\u306F\u309A", u"\u3071"},
           Case{u"\u4E2D\u6587abc", u"\u4E2D\u6587abc"},
       }) {
    std::u16string text(c.text);
    ComposePairs(text, [](char32_t composed) { return composed != 0xC5; });
    EXPECT_EQ(text, c.composed);
  }
}

// The marks that compose lie in two spans, which the quick check tests first: the marks at
// their ends as well.
TEST(CompositionTest, TheQuickCheckSeesEveryMarkAndSurrogate) {
  struct Case {
    std::u16string_view text;
    bool may;
  };
  for (const Case& c : {
           Case{u"x\u0300", true},  // the first span's first mark
           Case{u"x\u1B35", true},  // and its last
           Case{u"x\u3099", true},  // the second's, the kana's voicing marks
           Case{u"x\u309A", true},
           Case{u"x\U0001D165", true},  // a mark past the plane, as its pair
           Case{u"x\xDC00", true}, Case{u"\u4E2D\u6587abc", false},
           Case{u"x\u309B", false},  // the voicing marks that stand alone compose with nothing
       }) {
    EXPECT_EQ(MayCompose(c.text), c.may) << static_cast<unsigned>(c.text[1]);
  }
}

}  // namespace
}  // namespace quillet::codec
