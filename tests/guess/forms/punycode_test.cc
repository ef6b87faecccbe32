/*
 * Tests PunycodeDecode through ExpectCharacters: each pair is an input and the text it should
 * become, or nullopt where the input must give no decoding at all.
 */
#include "guess/forms/punycode.h"

#include "guess/character_cases.h"

namespace quillet {
namespace {

// The "xn--" prefix is matched in either case and only where a label starts, and each label of a
// URL is decoded in place with the dots, scheme and slashes kept.
TEST(PunycodeTest, LabelsOfDomainNamesInPlace) {
  ExpectCharacters(PunycodeDecode, {
                                       {"xn--fiq228c", "中文"},
                                       {"https://xn--fiq228c.xn--fiqs8s/", "https://中文.中国/"},
                                       {"XN--FIQ228C", "中文"},
                                       {"xn--", std::nullopt},
                                       {"axn--fiq228c", std::nullopt},  // not a label's start
                                       {"example.com", std::nullopt},
                                   });
}

// RFC 3492's own samples, with basic code points before the last "-" and characters inserted
// anywhere among them.
TEST(PunycodeTest, TheSamplesOfItsRfc) {
  ExpectCharacters(PunycodeDecode, {
                                       {"xn--ihqwcrb4cv8a8dqg056pqjye", "他们为什么不说中文"},
                                       {"xn--egbpdaj6bu4bxfgehfvwxn", "ليهمابتكلموشعربي؟"},
                                       {"xn--3B-ww4c5e180e575a65lsy2b", "3年B組金八先生"},
                                       {"xn---with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n",
                                        "安室奈美恵-with-SUPER-MONKEYS"},
                                       {"xn--d9juau41awczczp", "そのスピードで"},
                                   });
}

TEST(PunycodeTest, WhatCannotBeALabelStaysAsItIs) {
  // A label with an empty encoded part, or one whose numbers overflow, yields nothing; a character
  // beyond the Basic Multilingual Plane still decodes.
  ExpectCharacters(PunycodeDecode, {
                                       {"xn--abc-", std::nullopt},  // basic code points only
                                       {"xn--99999999999a", std::nullopt},  // overflow
                                       {"xn--ls8h", "💩"},
                                   });
}

}  // namespace
}  // namespace quillet
