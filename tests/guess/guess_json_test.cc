/*
 * Checks that GuessJson writes a text, its bytes and a guess's candidates as one line of JSON,
 * with bytes shown as lowercase hex.
 */
#include "guess/guess_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "guess/test_language.h"

namespace quillet {
namespace {

TEST(GuessJsonTest, OneLineOfValidJsonWithEachCandidate) {
  const std::string text = "JUU0JUI4JUFEJUU2JTk2JTg3";
  const std::string line = GuessJson(text, text, GuessOriginal(StandardGuessContext(), text));
  // The only newline is the last character, so each guess takes exactly one line.
  EXPECT_EQ(line.find('\n'), line.size() - 1);
  const nlohmann::json guess = nlohmann::json::parse(line);
  EXPECT_EQ(guess["text"], "JUU0JUI4JUFEJUU2JTk2JTg3");
  // text_bytes is the hex of the second argument, here the same ASCII as the text.
  EXPECT_EQ(guess["text_bytes"], "4a5555304a5549344a5546454a5555324a546b324a546733");
  const nlohmann::json& best = guess["candidates"][0];
  EXPECT_EQ(best["steps"], nlohmann::json({"BASE64解码", "URL解码UTF8"}));
  EXPECT_EQ(best["result"], "中文");
  EXPECT_EQ(best["bytes"], "e4b8ade69687");  // the result's UTF-8
  EXPECT_EQ(best["plausible"], true);
  EXPECT_GT(best["score"].get<double>(), 0.5);
  // file_type appears only for a candidate that has one.
  EXPECT_FALSE(best.contains("file_type"));
}

TEST(GuessJsonTest, AnEmptyTextAndAFile) {
  const nlohmann::json empty = nlohmann::json::parse(GuessJson("", "", {}));
  EXPECT_EQ(empty["candidates"], nlohmann::json::array());
  // With no text and no candidates, the line carries an empty list and a prompt message.
  EXPECT_EQ(empty["message"], "请输入测试文本！！");

  Candidate file;
  file.text = "\x01\"";
  file.bytes = "\x89\x01\"";
  // A candidate's bytes may differ from its result, and its bytes field comes from them, so the
  // leading 0x89 shows as 89.
  file.file_type = "PNG image data";
  // The text as GBK bytes gave it: text is what they read as, text_bytes the bytes themselves.
  const nlohmann::json guess = nlohmann::json::parse(GuessJson("中", "\xD6\xD0", {file}));
  EXPECT_EQ(guess["text"], "中");
  EXPECT_EQ(guess["text_bytes"], "d6d0");
  EXPECT_EQ(guess["candidates"][0]["steps"], nlohmann::json::array());
  EXPECT_EQ(guess["candidates"][0]["result"], "\x01\"");
  EXPECT_EQ(guess["candidates"][0]["bytes"], "890122");
  EXPECT_EQ(guess["candidates"][0]["file_type"], "PNG image data");
}

}  // namespace
}  // namespace quillet
