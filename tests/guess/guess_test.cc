#include "guess/guess.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <set>
#include <string>

#include "guess/search/step_names.h"
#include "guess/test_language.h"
#include "platform/edge_encoding.h"
#include "transforms/base64_encode.h"
#include "transforms/rc4_encrypt.h"

namespace quillet {
namespace {

std::string StepsOf(const Candidate& c) {
  std::string steps;
  for (const std::string& step : c.steps) steps += (steps.empty() ? "" : " > ") + step;
  return steps;
}

TEST(GuessTest, PeelsTheLayersOffAndPutsTheOriginalFirst) {
  struct Case {
    const char* input;
    const char* result;
    const char* steps;
    bool plausible = true;
  };
  for (const Case& c : {
           Case{"JUU0JUI4JUFEJUU2JTk2JTg3", "中文", "BASE64解码 > URL解码UTF8"},
           Case{"%D6%D0%CE%C4", "中文", "URL解码GBK"},
           Case{"涓枃", "中文", "Utf8到Ansi补字"},
           Case{"中文", "中文", ""},
           Case{"Hello world", "Hello world", ""},
           Case{"&amp;#20013;&amp;#25991;", "中文", "HTML实体解码 > HTML实体解码"},
           // An escape that ends the text; one character is too little to be sure of.
           Case{"%u4E2D", "中", "usc2到ansi", false},
           // Unicode throughout: what the web shows, characters GBK lacks whole.
           Case{"ä¸­æ–‡", "中文", "西文乱码还原UTF8"},
           Case{"ÖÐÎÄ", "中文", "西文乱码还原GBK"},
           Case{"5Lit5paH8J+YgA==", "中文😀", "BASE64解码UTF8"},
           Case{"xn--fiq228c", "中文", "Punycode解码"},
           Case{"H4sIAAAAAAACA3uyY+2zae1PwCQAoD0RjwwAAAA=", "中文中文",
                "BASE64解码 > gzip解压UTF8"},
           Case{"https://example.com/s?q=%E4%B8%AD%E6%96%87&id=60543",
                "https://example.com/s?q=中文&id=60543", "URL解码UTF8", false},
           Case{"Cookie: sid=8f14e45fceea167a; nick=5LiL6L29",
                "Cookie: sid=8f14e45fceea167a; nick=下载", "BASE64解码UTF8", false},
       }) {
    const std::vector<Candidate> candidates = GuessOriginal(StandardGuessContext(), c.input);
    ASSERT_FALSE(candidates.empty()) << c.input;
    EXPECT_EQ(candidates[0].text, c.result) << c.input;
    EXPECT_EQ(StepsOf(candidates[0]), c.steps) << c.input;
    EXPECT_EQ(candidates[0].plausible, c.plausible) << c.input;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
      EXPECT_LE(candidates[i].score, candidates[i - 1].score) << c.input;
    }
  }
}

// Bytes written out in any notation, text shown in another code page, a cipher and what copying
// leaves: each read by the one reader of its mechanism.
TEST(GuessTest, ReadsByMechanism) {
  struct Case {
    const char* input;
    const char* result;
    const char* steps;
  };
  for (const Case& c : {
           Case{"00000000: e4b8 ade6 9687 e6b5 8be8 af95            ............", "中文测试",
                "十六进制解码UTF8"},
           Case{"00000000  e4 b8 ad e6 96 87                                 |......|\n00000006",
                "中文", "十六进制解码UTF8"},
           Case{"<Buffer e4 b8 ad e6 96 87>", "中文", "十六进制解码UTF8"},
           Case{"[-28, -72, -83, -26, -106, -121]", "中文", "十进制解码UTF8"},
           Case{"[228 184 173 230 150 135]", "中文", "十进制解码UTF8"},
           Case{"11100100 10111000 10101101 11100110 10010110 10000111", "中文", "二进制解码UTF8"},
           Case{"X'E4B8ADE69687'", "中文", "十六进制解码UTF8"},
           Case{"\\x{4e2d}\\x{6587}", "中文", "Unicode转义解码"},
           Case{"\\u20013?\\u25991?", "中文", "Unicode转义解码"},
           Case{"\\'d6\\'d0\\'ce\\'c4", "中文", "字节转义解码GBK"},
           Case{"Gur dhvpx oebja sbk whzcf bire gur ynml qbt",
                "The quick brown fox jumps over the lazy dog", "ROT13解码"},
           Case{"%C3%A4%C2%B8%C2%AD%C3%A6%C2%96%C2%87", "中文", "URL解码UTF8 > 西文乱码还原UTF8"},
           Case{"笢恅聆彸", "中文测试", "BIG5乱码还原GBK"},
           Case{"5Lit5paH\u200B5rWL6K+V", "中文测试", "清除零宽字符 > BASE64解码UTF8"},
           Case{"77u/5Lit5paH", "中文", "BASE64解码UTF8"},  // its byte-order mark dropped
           // Cut off inside a character: what is there, and the step that says so.
           Case{"%E4%B8%AD%E6%96%87%E6%B5%8B%E8%AF", "中文测", "URL解码UTF8 > 末尾截断"},
       }) {
    const std::vector<Candidate> candidates = GuessOriginal(StandardGuessContext(), c.input);
    ASSERT_FALSE(candidates.empty()) << c.input;
    EXPECT_EQ(candidates[0].text, c.result) << c.input;
    EXPECT_EQ(StepsOf(candidates[0]), c.steps) << c.input;
  }
}

// A piece inside other text is read only where its reading stands on its own, and a text that
// reads naturally keeps what it quotes; an exact reading of bytes is not outdone by a repair.
TEST(GuessTest, WhatReadsOnItsOwnStaysAsItIs) {
  for (const char* text : {
           "请检查 returnCode 的返回值，再调用 typeList 和 fileName。",
           "Cookie: JSESSIONID=9F4C2B7E1A3D5F6B8C0E2A4D6F8B1C3E; lang=zh-CN",
           "GBK 编码的“中文”写作 %D6%D0%CE%C4，这是一个例子。",
           "The NoteBook class keeps a typeList of every entry it holds.",
       }) {
    const std::vector<Candidate> candidates = GuessOriginal(StandardGuessContext(), text);
    ASSERT_FALSE(candidates.empty()) << text;
    EXPECT_EQ(candidates[0].text, text);
    EXPECT_TRUE(candidates[0].steps.empty()) << text << ": " << StepsOf(candidates[0]);
  }
  const std::vector<Candidate> exact =
      GuessOriginal(StandardGuessContext(), "%E4%BF%9D%E7%95%99%E5%AD%97");
  EXPECT_EQ(exact[0].text, "保留字");  // not the 保留学 a repair of its GBK reading guesses
  EXPECT_EQ(StepsOf(exact[0]), "URL解码UTF8");
}

TEST(GuessTest, NoiseHasNoPlausibleCandidate) {
  for (const char* noise :
       {"xK9fQ2pLm3Zt", "3f9a0c7e5d21b4a8c6e0f1d2", "q83xMzQ1LjkwA5e+",
        "\xD8\xA4\x81\x47\xFA\xFE\x9C\xB3", "123e4567-e89b-12d3-a456-426614174000",
        "https://www.example.com/index.html?id=60543", "session=abc=8dxyz", "?id=60543"}) {
    const std::vector<Candidate> candidates =
        GuessOriginal(StandardGuessContext(), Utf8FromGbk(Text(noise)));
    ASSERT_FALSE(candidates.empty());
    EXPECT_FALSE(candidates[0].plausible) << noise << ": " << candidates[0].text;
  }
}

TEST(GuessTest, TheTextAsItStandsIsAlwaysLookedAtAndTopLimitsTheAnswer) {
  const std::string text = "JUU0JUI4JUFEJUU2JTk2JTg3";
  const std::vector<Decoding> decodings = PeelLayers(StandardGuessContext(), text);
  ASSERT_FALSE(decodings.empty());
  EXPECT_EQ(decodings[0].text, text);
  EXPECT_TRUE(decodings[0].steps.empty());
  GuessLimits limits;
  limits.top = 2;
  EXPECT_EQ(GuessOriginal(StandardGuessContext(), text, limits).size(), 2u);
}

TEST(GuessTest, EachDistinctTextIsOneCandidate) {
  GuessLimits limits;
  limits.top = 1000;
  // BASE64解码 and BASE64解码UTF8 both give abc: one candidate, by the fewer steps first found.
  const std::vector<Candidate> candidates = GuessOriginal(StandardGuessContext(), "YWJj", limits);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(std::count_if(candidates.begin(), candidates.end(),
                          [](const Candidate& c) { return c.text == "abc"; }),
            1);
  EXPECT_EQ(std::count_if(candidates.begin(), candidates.end(),
                          [](const Candidate& c) { return c.text == "YWJj"; }),
            1);
}

// 64 MiB of zeros, gzipped (some 64 KiB), then Base64: a bomb pasted as text.
std::string GzipBomb() {
  const std::string zeros(64 << 20, '\0');
  z_stream stream{};
  deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::string gzip(deflateBound(&stream, zeros.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
  stream.avail_in = static_cast<uInt>(zeros.size());
  stream.next_out = reinterpret_cast<Bytef*>(gzip.data());
  stream.avail_out = static_cast<uInt>(gzip.size());
  deflate(&stream, Z_FINISH);
  gzip.resize(stream.total_out);
  deflateEnd(&stream);
  return std::string(Base64Encode(ByteString(gzip)).View());
}

TEST(GuessTest, TheSearchIsBoundedWhateverTheText) {
  // Decodes to itself after a layer or two, grows no further; every layer of a Base64 tower.
  std::string percent;
  for (int i = 0; i < 100000; ++i) percent += "%25";
  Text tower = GbkFromUtf8("中文");
  for (int i = 0; i < 8; ++i) tower = Base64Encode(BytesFromText(tower));
  for (const std::string& text :
       {percent, Utf8FromGbk(tower), std::string(100000, 'A'), GzipBomb()}) {
    GuessLimits limits;
    const std::vector<Decoding> decodings = PeelLayers(StandardGuessContext(), text, limits);
    std::size_t bytes = 0;
    for (const Decoding& d : decodings) {
      bytes += d.text.size();
      // A layer is a step, or two where compressed bytes were decompressed.
      EXPECT_LE(d.steps.size(), 2 * static_cast<std::size_t>(limits.max_depth));
    }
    EXPECT_LE(decodings.size(), limits.max_texts);
    EXPECT_LE(bytes, std::max<std::size_t>(1 << 20, limits.max_bytes_factor * text.size()));
  }
}

// quillet-report --list shows the names: every step a guess gives is among them, once.
TEST(GuessTest, EveryStepACandidateNamesIsListed) {
  const std::vector<std::string> listed = StepNames();
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size());
  EXPECT_EQ(listed.front(), "RC4解密");  // the report's rows first, in their order
  GuessLimits every;
  every.top = 1000;
  for (const char* text :
       {"%D6%D0%CE%C4", "%a4%a4%a4%e5", "5Lit5paH", "1tDOxA==", "e4b8ade69687", "a+%E4%B8%AD",
        "b'\\xe4\\xb8\\xad'", "=E4=B8=AD", "a &#20013; b", "\\u4e2d", "=?UTF-8?B?5Lit?=", "涓枃",
        "ä¸­æ–‡", "xn--fiq228c", "+Ti1lhw-", "H4sIAAAAAAACA3uyY+2zae3Ptna/WD8VAAB5s0gMAAAA"}) {
    for (const Candidate& c : GuessOriginal(StandardGuessContext(), text, every)) {
      for (const std::string& step : c.steps) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), step), listed.end())
            << step << " (from " << text << ") is not listed";
      }
    }
  }
}

TEST(GuessTest, TheRc4StepDeciphersUnderTheGivenKey) {
  const std::string list(Rc4Encrypt(GbkFromUtf8("中文测试"), Text("Key")).View());
  GuessLimits keyed;
  keyed.rc4_key = "Key";
  const std::vector<Candidate> under_key = GuessOriginal(StandardGuessContext(), list, keyed);
  ASSERT_FALSE(under_key.empty());
  EXPECT_EQ(under_key.front().text, "中文测试");
  EXPECT_EQ(StepsOf(under_key.front()), "RC4解密");
  for (const Candidate& c : GuessOriginal(StandardGuessContext(), list)) {
    EXPECT_NE(c.text, "中文测试");  // the empty key, the report's, reads something else
  }
}

}  // namespace
}  // namespace quillet
