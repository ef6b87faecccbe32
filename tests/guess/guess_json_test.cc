#include "guess/guess_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "guess/test_language.h"
#include "platform/edge_encoding.h"

namespace quillet {
namespace {

TEST(GuessJsonTest, OneLineOfValidJsonWithEachCandidate) {
  const Text text = GbkFromUtf8("JUU0JUI4JUFEJUU2JTk2JTg3");
  const std::string line = GuessJson(text, GuessOriginal(StandardGuessContext(), text));
  EXPECT_EQ(line.find('\n'), line.size() - 1);
  const nlohmann::json guess = nlohmann::json::parse(line);
  EXPECT_EQ(guess["text"], "JUU0JUI4JUFEJUU2JTk2JTg3");
  EXPECT_EQ(guess["text_bytes"], "4a5555304a5549344a5546454a5555324a546b324a546733");
  const nlohmann::json& best = guess["candidates"][0];
  EXPECT_EQ(best["steps"], nlohmann::json({"BASE64解码", "URL解码UTF8"}));
  EXPECT_EQ(best["result"], "中文");
  EXPECT_EQ(best["bytes"], "d6d0cec4");
  EXPECT_EQ(best["plausible"], true);
  EXPECT_GT(best["score"].get<double>(), 0.5);
  EXPECT_FALSE(best.contains("file_type"));
}

TEST(GuessJsonTest, AnEmptyTextAndBytesThatAreNoGbk) {
  const nlohmann::json empty = nlohmann::json::parse(GuessJson(Text(), {}));
  EXPECT_EQ(empty["candidates"], nlohmann::json::array());
  EXPECT_EQ(empty["message"], "请输入测试文本！！");

  Candidate odd;
  odd.result = Text("\x81\x01\"");
  odd.bytes = "\x81\x01\"";
  odd.file_type = "PNG image data";
  const nlohmann::json guess = nlohmann::json::parse(GuessJson(Text("\xFF"), {odd}));
  EXPECT_EQ(guess["candidates"][0]["steps"], nlohmann::json::array());
  EXPECT_EQ(guess["candidates"][0]["bytes"], "810122");
  EXPECT_EQ(guess["candidates"][0]["file_type"], "PNG image data");
}

}  // namespace
}  // namespace quillet
