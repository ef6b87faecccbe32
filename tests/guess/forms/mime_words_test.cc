#include "guess/forms/mime_words.h"

#include "guess/character_cases.h"

namespace quillet {
namespace {

TEST(MimeWordsTest, EncodedWordsInTheirOwnCharsetInPlace) {
  ExpectCharacters([](const char* t) { return MimeWordsDecode(t); },
                   {
                       {"=?UTF-8?B?5Lit5paH?=", "中文"},
                       {" =?utf-8?b?5Lit?=", " 中"},  // blank text before the first word stays
                       {"=?gb2312?b?1tDOxA==?=", "中文"},
                       {"=?UTF-8?Q?=E4=B8=AD_a?=", "中 a"},
                       {"=?big5?B?pKSk5Q==?=", "中文"},
                       {"Re: =?utf-8?b?5Lit?=\r\n =?utf-8?b?5paH?= ok", "Re: 中文 ok"},
                       {"=?iso-8859-1?q?caf=E9?=", "café"},
                       {"=?koi8-r?B?5Lit?=", std::nullopt},  // a charset it does not read
                       {"=?UTF-8*zh?B?5Lit5paH?=", "中文"},  // a language after the charset
                       {"=?UTF-8?X?abc?=", std::nullopt},
                       {"no words", std::nullopt},
                   });
}

}  // namespace
}  // namespace quillet
