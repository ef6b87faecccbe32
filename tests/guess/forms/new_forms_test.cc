// The forms of the web the report has no row for, each on its own cases.

#include <gtest/gtest.h>
#include <zlib.h>

#include "guess/bytes/inflate.h"
#include "guess/character_cases.h"
#include "guess/decoder_cases.h"
#include "guess/forms/base32.h"
#include "guess/forms/css_escapes.h"
#include "guess/forms/json_escapes.h"
#include "guess/forms/jwt.h"
#include "guess/forms/utf7.h"

namespace quillet {
namespace {

TEST(NewFormsTest, Base32) {
  ExpectDecodes(Base32Decode, {
                                  {"4S4K3ZUWQ4======", "中文"},
                                  {"4s4k3zuwq4", "中文"},  // lower case, no fill
                                  {"MFRGG===", "abc"},
                                  {"MFRGG", "abc"},
                                  {"MFRGGZDF", "abcde"},
                                  {"MFRG", std::nullopt},      // bits left over
                                  {"MFRGG==", std::nullopt},   // fill to no multiple of eight
                                  {"MFRG1===", std::nullopt},  // 1 is no Base32
                                  {"Mf", std::nullopt},        // two cases
                              });
}

TEST(NewFormsTest, CharacterEscapesInPlace) {
  ExpectCharacters(CssEscapesDecode, {
                                         {"\\4E2D \\6587", "中文"},
                                         {"a\\4e2d b", "a中b"},
                                         {"\\1F600", "😀"},
                                         {"C:\\41", std::nullopt},  // ASCII: a path, not CSS
                                         {"\\D800x", std::nullopt},
                                     });
  ExpectCharacters(JsonUnescapeOnce, {
                                         {"{\"a\":\"\\\\u4e2d\\\\/x\"}", "{\"a\":\"\\u4e2d\\/x\"}"},
                                         {"\\u4e2d", std::nullopt},  // no doubled backslash
                                     });
  ExpectCharacters(Utf7Decode, {
                                   {"+Ti1lhw-", "中文"},
                                   {"a +Ti1lhw- b", "a 中文 b"},
                                   {"+Ti1lhw", "中文"},  // ended by the text's end
                                   {"1+1=2", std::nullopt},
                                   {"8J+YgA==", std::nullopt},  // inside Base64
                                   {"a+-b", std::nullopt},      // "+" itself only
                               });
  ExpectCharacters(ImapUtf7Decode, {
                                       {"&Ti1lhw-", "中文"},
                                       {"Sent &U9GQAQ-", "Sent 发送"},
                                       {"AT&T", std::nullopt},
                                       {"&Ti1lhw", std::nullopt},  // IMAP ends every run
                                   });
}

TEST(NewFormsTest, JwtHeaderAndPayloadDecodedSignatureKept) {
  ExpectCharacters(JwtDecode, {
                                  {"eyJhbGciOiJIUzI1NiJ9.eyJuYW1lIjoi5Lit5paHIn0.c2lnbmF0dXJl",
                                   "{\"alg\":\"HS256\"}.{\"name\":\"中文\"}.c2lnbmF0dXJl"},
                                  {"eyJhbGciOiJIUzI1NiJ9.bm90IGpzb24.c2ln",
                                   std::nullopt},  // a payload that is no JSON
                                  {"a.b.c", std::nullopt},
                                  {"eyJhbGciOiJIUzI1NiJ9.eyJ4IjoxfQ", std::nullopt},  // two parts
                              });
}

TEST(NewFormsTest, CompressedBytesAreBoundedWhateverTheyHold) {
  const std::string gzip(
      "\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\x03\x7B\xB2\x63\xED\xB3\x69\xED"
      "\x4F\xC0\x24\x00\xA0\x3D\x11\x8F\x0C\x00\x00\x00",
      29);
  const std::optional<Inflated> text = Inflate(gzip, 100);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->format, "gzip");
  EXPECT_EQ(text->bytes, "中文中文");
  EXPECT_FALSE(Inflate(gzip, 11));                 // past the bound: nothing
  EXPECT_FALSE(Inflate(gzip.substr(0, 20), 100));  // cut short
  EXPECT_FALSE(Inflate("plain text", 100));
  EXPECT_FALSE(Inflate("", 100));
  // A bomb: 64 MiB of zeros in some 64 KiB gives nothing, and no more than its bound is made.
  const std::string zeros(64 << 20, '\0');
  uLongf size = compressBound(zeros.size());
  std::string bomb(size, '\0');
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(bomb.data()), &size,
                      reinterpret_cast<const Bytef*>(zeros.data()), zeros.size(), 9),
            Z_OK);
  bomb.resize(size);
  EXPECT_FALSE(Inflate(bomb, 1 << 20));
  EXPECT_EQ(Inflate(bomb, 64 << 20)->bytes.size(), zeros.size());
}

}  // namespace
}  // namespace quillet
