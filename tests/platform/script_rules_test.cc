// The fast matcher of the script rules against ICU's transliterator, which they were read off.

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "platform/edge_encoding.h"
#include "platform/icu_codec.h"
#include "platform/script_rules.h"
#include "test_support.h"

namespace quillet::codepage::internal {
namespace {

void ExpectSameAsIcu(const std::u16string& text, bool to_traditional) {
  std::u16string fast = text, icu = text;
  ASSERT_TRUE(MapChineseScript(fast, to_traditional));
  ASSERT_TRUE(MapChineseScriptWithIcu(icu, to_traditional));
  ASSERT_EQ(fast, icu) << Hex(Utf8FromGbk(GbkFromUtf16(text)));
}

std::u16string CorpusText() {
  std::u16string text;
  for (const char* file : {"sentences_hans", "sentences_hant", "paragraphs_hans", "words_hans"}) {
    std::ifstream in(std::string(QUILLET_GUESS_CORPUS_DIR) + "/" + file + ".txt");
    for (std::string line; std::getline(in, line);) text += Utf16FromGbk(GbkFromUtf8(line + "\n"));
  }
  return text;
}

TEST(ScriptRulesTest, BothTransliteratorsRunOnTheFastMatcherAndAgreeWithIcu) {
  for (const bool to_traditional : {true, false}) {
    EXPECT_TRUE(HasFastScriptRules(to_traditional));
    // Every character of GBK on its own, and all of them in a row.
    std::u16string all;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const std::u16string c =
            Utf16FromCodePage(936, std::string{static_cast<char>(lead), static_cast<char>(trail)});
        if (c.size() == 1 && c[0] != 0xFFFD) all += c;
      }
    }
    for (std::size_t k = 0; k < all.size(); k += 97)
      ExpectSameAsIcu(all.substr(k, 1), to_traditional);
    ExpectSameAsIcu(all, to_traditional);
    ExpectSameAsIcu(CorpusText(), to_traditional);
    // The contexts: numbers before and after the characters that have them.
    ExpectSameAsIcu(u"一万余年，三斗米，周一，五只鸡，十出戏，丰姿，万海里，周末只有",
                    to_traditional);
    ExpectSameAsIcu(u"一萬餘年，三斗米，週一，五隻雞，十齣戲，丰姿", to_traditional);
    // Random mixes of the characters the rules start with and their neighbours.
    std::mt19937 random(to_traditional ? 31 : 32);
    const std::u16string pool =
        u"于飞归思单鲜姜片末生鬼子仑赤皮金溪下中顶昆山曲余周只斗出戏丰姿度一二三万亿百千零干乾幹发"
        u"髮面麵里裡后後云雲";
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1), length(0, 12);
    for (int n = 0; n < 2000; ++n) {
      std::u16string text;
      for (std::size_t k = length(random); k > 0; --k) text += pool[pick(random)];
      ExpectSameAsIcu(text, to_traditional);
    }
  }
}

TEST(ScriptRulesTest, RulesBeyondLiteralsAndSetsAreLeftToIcu) {
  EXPECT_NE(ScriptRules::Parse(u"a > b;\n[xy]{c}d > e;\n"), nullptr);
  EXPECT_EQ(ScriptRules::Parse(u"$var = a;\n"), nullptr);
  EXPECT_EQ(ScriptRules::Parse(u"a+ > b;\n"), nullptr);
  EXPECT_EQ(ScriptRules::Parse(u"[a-z] > b;\n"), nullptr);  // a set as the key
  EXPECT_EQ(ScriptRules::Parse(u"a > b\n"), nullptr);
  EXPECT_EQ(ScriptRules::Parse(u""), nullptr);
  const auto rules = ScriptRules::Parse(u"ab > X;\na > Y;\n[Y]{b} > Z;\n");
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->Apply(u"abab"), u"XX");
  EXPECT_EQ(rules->Apply(u"ac b"), u"Yc b");
  EXPECT_EQ(rules->Apply(u"ab"), u"X");
}

}  // namespace
}  // namespace quillet::codepage::internal
