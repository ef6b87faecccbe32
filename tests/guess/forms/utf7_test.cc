/*
 * Tests UTF-7's Base64 runs, opened by "+", and IMAP's form of them, opened by "&"; each decoded
 * run replaces its escape in the surrounding text, and nullopt means nothing decoded.
 */
#include "guess/forms/utf7.h"

#include "guess/character_cases.h"

namespace quillet {
namespace {

TEST(Utf7Test, RunsOfModifiedBase64InPlace) {
  ExpectCharacters(Utf7Decode, {
                                   {"+Ti1lhw-", "中文"},
                                   {"a +Ti1lhw- b", "a 中文 b"},
                                   {"+Ti1lhw", "中文"},  // ended by the text's end
                                   {"1+1=2", std::nullopt},
                                   {"8J+YgA==", std::nullopt},  // inside Base64
                                   {"a+-b", std::nullopt},      // "+" itself only
                               });
}

TEST(Utf7Test, ImapMailboxNames) {
  // Unlike the plain form, a run left open at the text's end is refused here, and AT&T yields
  // nothing.
  ExpectCharacters(ImapUtf7Decode, {
                                       {"&Ti1lhw-", "中文"},
                                       {"Sent &U9GQAQ-", "Sent 发送"},
                                       {"AT&T", std::nullopt},
                                       {"&Ti1lhw", std::nullopt},  // IMAP ends every run
                                   });
}

}  // namespace
}  // namespace quillet
