// The generated Chinese script rules against ICU's transliterators, which they were read off.

#include "codec/script_mapping.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/replacement.h"
#include "icu_reference.h"
#include "test_support.h"

namespace quillet::codec {
namespace {

void ExpectSameAsIcu(std::u16string_view text, bool to_traditional) {
  const ScriptMapping& mapping =
      to_traditional ? kSimplifiedToTraditional : kTraditionalToSimplified;
  ASSERT_EQ(mapping.Apply(text), icu_reference::Transliterate(text, to_traditional))
      << EncoderFor(Charset::kUtf8)->Encode(text);
}

std::u16string CorpusText() {
  std::u16string text;
  for (const char* file : {"sentences_hans", "sentences_hant", "paragraphs_hans", "words_hans"}) {
    std::ifstream in(std::string(QUILLET_GUESS_CORPUS_DIR) + "/" + file + ".txt");
    for (std::string line; std::getline(in, line);) {
      text += DecoderFor(Charset::kUtf8).Decode(line + "\n");
    }
  }
  return text;
}

TEST(ScriptMappingTest, BothMappingsAgreeWithIcu) {
  for (const bool to_traditional : {true, false}) {
    // Every character of GBK, each on its own and all of them in a row.
    std::u16string all;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const std::u16string c =
            DecoderFor(Charset::kGbk)
                .Decode(std::string{static_cast<char>(lead), static_cast<char>(trail)});
        if (c.size() == 1 && c[0] != kReplacementCharacter) all += c;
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

// Each rule's key in its contexts, after a separator: a text that puts every rule to work.
TEST(ScriptMappingTest, EveryRuleOfTheTransliteratorsIsAtWork) {
  for (const bool to_traditional : {true, false}) {
    const std::u16string rules = icu_reference::ScriptRulesText(to_traditional);
    ASSERT_FALSE(rules.empty());
    std::u16string sample;
    for (std::size_t start = 0; start < rules.size();) {
      std::size_t end = rules.find(u'\n', start);
      if (end == std::u16string::npos) end = rules.size();
      for (std::size_t k = start; k < end && rules[k] != u' '; ++k) {
        const char16_t c = rules[k];
        if (c != u'{' && c != u'}' && c != u'[' && c != u']') sample += c;
      }
      sample += u'\n';
      start = end + 1;
    }
    ExpectSameAsIcu(sample, to_traditional);
  }
}

}  // namespace
}  // namespace quillet::codec
