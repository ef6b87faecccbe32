#include "guess/forms/punycode.h"

#include <gtest/gtest.h>

#include "guess/character_cases.h"

namespace quillet {
namespace {

TEST(PunycodeTest, DecodesLabelsInPlace) {
  ExpectCharacters(PunycodeDecode, {
                                       {"xn--fiq228c", "中文"},
                                       {"https://xn--fiq228c.xn--fiqs8s/", "https://中文.中国/"},
                                       {"XN--FIQ228C", "中文"},
                                       {"mail xn--e28h.example", "mail 😀.example"},
                                       {"xn--", std::nullopt},
                                       {"axn--fiq228c", std::nullopt},  // not a label's start
                                       {"example.com", std::nullopt},
                                   });
}

// RFC 3492's samples (7.1): each mixes basic code points, several deltas and the bias's
// adaptation differently.
TEST(PunycodeTest, DecodesTheSamplesOfItsDefinition) {
  ExpectCharacters(
      PunycodeDecode,
      {
          {"xn--egbpdaj6bu4bxfgehfvwxn", "ليهمابتكلموشعربي؟"},
          {"xn--ihqwcrb4cv8a8dqg056pqjye", "他们为什么不说中文"},
          {"xn--ihqwctvzc91f659drss3x8bo0yb", "他們爲什麽不說中文"},
          {"xn--Proprostnemluvesky-uyb24dma41a", "Pročprostěnemluvíčesky"},
          {"xn--b1abfaaepdrnnbgefbaDotcwatmq2g4l", "почемужеонинеговорятпорусски"},
          {"xn--PorqunopuedensimplementehablarenEspaol-fmd56a",
           "PorquénopuedensimplementehablarenEspañol"},
          {"xn--TisaohkhngthchnitingVit-kjcr8268qyxafd2f1b9g", "TạisaohọkhôngthểchỉnóitiếngViệt"},
          {"xn--3B-ww4c5e180e575a65lsy2b", "3年B組金八先生"},
          {"xn---with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n", "安室奈美恵-with-SUPER-MONKEYS"},
          {"xn--Hello-Another-Way--fc4qua05auwb3674vfr0b", "Hello-Another-Way-それぞれの場所"},
          {"xn--2-u9tlzr9756bt3uc0v", "ひとつ屋根の下2"},
          {"xn--MajiKoi5-783gue6qz075azm5e", "MajiでKoiする5秒前"},
          {"xn--de-jg4avhby1noc0d", "パフィーdeルンバ"},
          {"xn--d9juau41awczczp", "そのスピードで"},
          {"xn--n8jok5ay5dzabd5bym9f0cm5685rrjetr6pdxa", "なぜみんな日本語を話してくれないのか"},
      });
}

TEST(PunycodeTest, WhatDoesNotDecodeStaysAsItIs) {
  ExpectCharacters(PunycodeDecode, {
                                       {"xn--abc-", std::nullopt},       // ASCII only: no IDN
                                       {"xn--fiq228c-", std::nullopt},   // the same
                                       {"xn--fiq228", std::nullopt},     // cut inside a number
                                       {"xn--99999999a", std::nullopt},  // past 32 bits
                                       {"xn--ib9b", std::nullopt},       // U+D800, no character
                                       {"xn--en32g", std::nullopt},      // U+110000
                                       {"xn--dn32g", "\U0010FFFF"},      // the last code point
                                   });
  // A domain name's label is 63 bytes at most.
  EXPECT_EQ(PunycodeDecode("xn--" + std::string(55, 'a') + "-gpe"),
            std::string(55, 'a') + "\u00E0");
  EXPECT_FALSE(PunycodeDecode("xn--" + std::string(56, 'a') + "-7re"));
}

}  // namespace
}  // namespace quillet
