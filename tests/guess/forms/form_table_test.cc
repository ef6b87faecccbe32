// Every decoding form through the search's first layer: each under its name, with every
// reading of its bytes.

#include "guess/forms/form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guess/guess.h"
#include "guess/test_language.h"
#include "platform/edge_encoding.h"
#include "transforms/rc4_encrypt.h"

namespace quillet {
namespace {

// What one layer makes of a text, as "steps: result" in UTF-8.
std::vector<std::string> Decodings(const std::string& text) {
  GuessLimits limits;
  limits.max_depth = 1;
  std::vector<std::string> lines;
  for (const Decoding& d : PeelLayers(StandardGuessContext(), text, limits)) {
    if (d.steps.empty()) continue;
    std::string steps;
    for (const std::string& step : d.steps) steps += (steps.empty() ? "" : " > ") + step;
    lines.push_back(steps + ": " + (d.file_type.empty() ? d.text : "[" + d.file_type + "]"));
  }
  return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A text as a page shows GBK bytes.
std::string ShownAsGbk(const char* bytes) { return Utf8FromGbk(Text(bytes)); }

TEST(FormTableTest, EachFormUnderItsNameWithEveryReadingOfItsBytes) {
  struct Case {
    std::string text;
    const char* line;
    // Whether the build has what the form needs (the WebAssembly builds have no libmagic,
    // zlib or libidn2); without it the text gets no such line.
    bool built = true;
  };
  for (const Case& c : {
           Case{"%D6%D0%CE%C4", "URL解码GBK: 中文"},
           Case{"%E4%B8%AD%E6%96%87", "URL解码UTF8: 中文"},
           Case{"%a4%a4%a4%e5", "URL解码BIG5: 中文"},
           Case{"%81%30%81%30%E4", "URL解码GB18030: \u0080\xEF\xBF\xBD"},
           Case{"5Lit5paH", "BASE64解码UTF8: 中文"},
           Case{"1tDOxA==", "BASE64解码: 中文"},
           Case{"5Lit5paH5Lit", "BASE64解码UTF8: 中文中"},
           Case{"5Lit5pa", "BASE64URL解码UTF8 > 末尾截断: 中"},
           Case{"LU6HZQ==", "BASE64解码UTF16LE: 中文"},
           Case{ShownAsGbk(std::string(Rc4Encrypt(GbkFromUtf8("中文"), Text()).View()).c_str()),
                "RC4解密: 中文"},
           Case{ShownAsGbk("\xE4\xB8\xAD\xE6\x96\x87"), "Utf8到Ansi: 中文"},  // 涓, AD E6, 枃
           Case{"涓枃", "Utf8到Ansi补字: 中文"},
           Case{ShownAsGbk("\xA4\xA4\xA4\xE5"), "BIG5到繁体: 中文"},
           Case{ShownAsGbk("\xC1\x63\xC5\xE9"), "BIG5到繁体: 繁體"},
           Case{ShownAsGbk("\xC1\x63\xC5\xE9"), "BIG5到简体: 繁体"},
           Case{"ä¸­æ–‡", "西文乱码还原UTF8: 中文"},
           Case{"ÖÐÎÄ", "西文乱码还原GBK: 中文"},
           Case{"%u4E2D%u6587", "usc2到ansi: 中文"},
           Case{"%uD83D%uDE00", "usc2到ansi: 😀"},
           Case{"&#20013&#-29739", "Unicode到Ansi_文本型: 中试"},
           Case{"a+%E4%B8%AD", "表单解码UTF8: a 中"},
           Case{"e4b8ade69687", "十六进制解码UTF8: 中文"},
           Case{"2d4e8765", "十六进制解码UTF16LE: 中文"},
           Case{"b'\\xe4\\xb8\\xad'", "字节转义解码UTF8: 中"},
           Case{"\\344\\270\\255\\346\\226\\207", "字节转义解码UTF8: 中文"},
           Case{"=E4=B8=AD=E6=96=87", "QP解码UTF8: 中文"},
           Case{"a &#20013; b", "HTML实体解码: a 中 b"},
           Case{"{\"t\":\"\\u4e2d\"}", "Unicode转义解码: {\"t\":\"中\"}"},
           Case{"{\"t\":\"\\\\u4e2d\"}", "JSON反转义: {\"t\":\"\\u4e2d\"}"},
           Case{"\\4E2D \\6587", "CSS转义解码: 中文"},
           Case{"=?UTF-8?B?5Lit?=", "MIME解码: 中"},
           Case{"+Ti1lhw-", "UTF7解码: 中文"},
           Case{"&Ti1lhw-", "IMAP-UTF7解码: 中文"},
           Case{"www.xn--fiq228c.com", "Punycode解码: www.中文.com"},
           Case{"4S4K3ZUWQ4======", "BASE32解码UTF8: 中文"},
           Case{"H4sIAAAAAAACA3uyY+2zae1PwCQAoD0RjwwAAAA=", "BASE64解码 > gzip解压UTF8: 中文中文",
                QUILLET_WITH_ZLIB},
           Case{"eJx7smPts2ntT8AkADnmCJk=", "BASE64解码 > zlib解压UTF8: 中文中文",
                QUILLET_WITH_ZLIB},
           Case{"iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk"
                "YPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==",
                "BASE64解码: [PNG image data, 1 x 1, 8-bit/color RGBA, non-interlaced]",
                QUILLET_WITH_LIBMAGIC},
       }) {
    const std::vector<std::string> lines = Decodings(c.text);
    EXPECT_EQ(Has(lines, c.line), c.built) << c.line << "\n got: " << testing::PrintToString(lines);
  }
}

TEST(FormTableTest, ATextNotInAnyFormGetsNothing) {
  for (const char* plain : {"hello world", "你好，世界", "", "AT&T", "50% off", "a+b c", "1+1=2",
                            "?id=60543", "session=abc=8dxyz", "C:\\dev\\bin"}) {
    const std::vector<std::string> lines = Decodings(plain);
    for (const std::string& line : lines) {
      // Only the text written back as GBK and read otherwise, which any Chinese text has.
      EXPECT_TRUE(line.starts_with("BIG5") || line.starts_with("Utf8")) << plain << ": " << line;
    }
  }
  // Row 20's decoder takes its own form only: in a sentence, references are HTML's.
  EXPECT_FALSE(Has(Decodings("a &#20013; b"), "Unicode到Ansi_文本型: 中"));
}

TEST(FormTableTest, TheScriptEnginesUnescapeRunsNothingOfTheText) {
  const std::string hostile = "%u4E2D';while(1);x='";
  const std::vector<std::string> lines = Decodings(hostile);
  EXPECT_TRUE(Has(lines, "usc2到ansi: 中';while(1);x='")) << testing::PrintToString(lines);
}

}  // namespace
}  // namespace quillet
