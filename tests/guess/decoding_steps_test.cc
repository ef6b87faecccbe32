#include "guess/decoding_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guess/test_language.h"
#include "platform/edge_encoding.h"
#include "transforms/rc4_encrypt.h"

namespace quillet {
namespace {

// Every step's results for a text, as "name: result" in UTF-8.
std::vector<std::string> Decodings(const Text& text) {
  std::vector<Decoded> out;
  for (const DecodingStep& step : DecodingSteps()) step.decode(StandardGuessContext(), text, out);
  std::vector<std::string> lines;
  for (const Decoded& d : out) {
    lines.push_back(Utf8FromGbk(*d.name) + ": " +
                    (d.file_type.empty() ? Utf8FromGbk(d.text) : "[" + d.file_type + "]"));
  }
  return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(DecodingStepsTest, EachLayerUnderItsNameWithEveryReadingOfItsBytes) {
  struct Case {
    Text text;
    const char* line;
  };
  for (const Case& c : {
           Case{GbkFromUtf8("%D6%D0%CE%C4"), "URL解码GBK: 中文"},
           Case{GbkFromUtf8("%E4%B8%AD%E6%96%87"), "URL解码UTF8: 中文"},
           Case{GbkFromUtf8("%a4%a4%a4%e5"), "URL解码BIG5: 中文"},  // lower case: the lenient one
           Case{GbkFromUtf8("5Lit5paH"), "BASE64解码UTF8: 中文"},
           Case{GbkFromUtf8("1tDOxA=="), "BASE64解码: 中文"},
           Case{GbkFromUtf8("5Lit5paH5Lit"), "BASE64解码UTF8: 中文中"},
           Case{GbkFromUtf8("5Lit5pa"), "BASE64URL解码UTF8: 中?"},
           Case{Rc4Encrypt(GbkFromUtf8("中文"), Text()), "RC4解密: 中文"},
           Case{Text("\xE4\xB8\xAD\xE6\x96\x87"), "Utf8到Ansi: 中文"},  // 涓, AD E6, 枃
           Case{GbkFromUtf8("涓枃"), "Utf8到Ansi补字: 中文"},
           Case{Text("\xA4\xA4\xA4\xE5"), "BIG5到繁体: 中文"},
           Case{Text("\xC1\x63\xC5\xE9"), "BIG5到繁体: 繁體"},
           Case{Text("\xC1\x63\xC5\xE9"), "BIG5到简体: 繁体"},
           Case{GbkFromUtf8("%u4E2D%u6587"), "usc2到ansi: 中文"},
           Case{GbkFromUtf8("&#20013&#-29739"), "Unicode到Ansi_文本型: 中试"},
           Case{GbkFromUtf8("a+%E4%B8%AD"), "表单解码UTF8: a 中"},
           Case{GbkFromUtf8("e4b8ade69687"), "十六进制解码UTF8: 中文"},
           Case{GbkFromUtf8("b'\\xe4\\xb8\\xad'"), "字节转义解码UTF8: 中"},
           Case{GbkFromUtf8("=E4=B8=AD"), "QP解码UTF8: 中"},
           Case{GbkFromUtf8("a &#20013; b"), "HTML实体解码: a 中 b"},
           Case{GbkFromUtf8("{\"t\":\"\\u4e2d\"}"), "Unicode转义解码: {\"t\":\"中\"}"},
           Case{GbkFromUtf8("=?UTF-8?B?5Lit?="), "MIME解码: 中"},
           Case{GbkFromUtf8("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk"
                            "YPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="),
                "BASE64解码: [PNG image data, 1 x 1, 8-bit/color RGBA, non-interlaced]"},
       }) {
    const std::vector<std::string> lines = Decodings(c.text);
    EXPECT_TRUE(Has(lines, c.line)) << c.line << "\n got: " << testing::PrintToString(lines);
  }
}

TEST(DecodingStepsTest, EveryNameAStepGivesIsListedOnce) {
  std::vector<std::string> listed;
  for (const Text& name : DecodingStepNames()) listed.push_back(Utf8FromGbk(name));
  for (const char* text :
       {"%D6%D0%CE%C4", "%a4%a4%a4%e5", "5Lit5paH", "1tDOxA==", "5Lit5pa", "e4b8ade69687",
        "a+%E4%B8%AD", "b'\\xe4\\xb8\\xad'", "=E4=B8=AD", "a &#20013; b", "\\u4e2d",
        "=?UTF-8?B?5Lit?=", "涓枃", "%u4E2D", "&#20013&#-29739", "5Lit_w", "A4,A4,"}) {
    for (const std::string& line : Decodings(GbkFromUtf8(text))) {
      const std::string name = line.substr(0, line.find(": "));
      EXPECT_TRUE(Has(listed, name)) << name << " (from " << text << ") is not listed";
    }
  }
  std::vector<std::string> sorted = listed;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(listed.front(), "RC4解密");  // the report's rows first, in their order
}

TEST(DecodingStepsTest, TheRc4StepDeciphersUnderTheContextsKey) {
  const Text list = Rc4Encrypt(GbkFromUtf8("中文"), "Key");
  EXPECT_FALSE(Has(Decodings(list), "RC4解密: 中文"));
  GuessContext keyed = StandardGuessContext();
  keyed.SetRc4Key("Key");
  std::vector<Decoded> out;
  for (const DecodingStep& step : DecodingSteps()) step.decode(keyed, list, out);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.front().text, GbkFromUtf8("中文"));
  EXPECT_EQ(Utf8FromGbk(*out.front().name), "RC4解密");
}

TEST(DecodingStepsTest, ATextNotInAnyFormGetsNothing) {
  for (const char* plain : {"hello world", "你好，世界", "", "AT&T", "50% off", "a+b c"}) {
    const std::vector<std::string> lines = Decodings(GbkFromUtf8(plain));
    for (const std::string& line : lines) {
      // Only the charset readings, which any text with two-byte characters has.
      EXPECT_TRUE(line.starts_with("BIG5") || line.starts_with("Utf8")) << plain << ": " << line;
    }
  }
  // Row 20's decoder takes its own form only: in a sentence, references are HTML's.
  EXPECT_FALSE(Has(Decodings(GbkFromUtf8("a &#20013; b")), "Unicode到Ansi_文本型: 中"));
}

TEST(DecodingStepsTest, TheScriptEnginesUnescapeRunsNothingOfTheText) {
  // An apostrophe after a lead byte would close the script's string literal.
  const Text hostile("%u4E2D\x81';while(1);x='");
  const std::vector<std::string> lines = Decodings(hostile);
  const auto unescaped = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("usc2到ansi: 中");
  });
  ASSERT_NE(unescaped, lines.end()) << testing::PrintToString(lines);
  EXPECT_TRUE(unescaped->ends_with("';while(1);x='")) << *unescaped;  // text, not script
}

}  // namespace
}  // namespace quillet
