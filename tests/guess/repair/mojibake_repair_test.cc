#include "guess/repair/mojibake_repair.h"

#include <gtest/gtest.h>

#include "codec/encoder.h"
#include "guess/test_language.h"
#include "platform/edge_encoding.h"

namespace quillet {
namespace {

std::string Repaired(const char* mojibake) {
  const std::optional<MojibakeRepair::Repaired> repaired =
      StandardGuessContext().Repair().Repair(GbkFromUtf8(mojibake).View());
  return repaired ? codec::EncoderFor(codec::Charset::kUtf8)->Encode(repaired->units) : "(none)";
}

TEST(MojibakeRepairTest, PutsBackWhatUtf8ShownAsGbkLost) {
  // 中文 is E4 B8 AD E6 96 87; read as GBK, AD E6 is a user-defined character.
  EXPECT_EQ(Repaired("涓枃"), "中文");   // it vanished
  EXPECT_EQ(Repaired("涓?枃"), "中文");  // it became "?"
  // The end of a sentence cut inside its last character: 。 is E3 80 82.
  EXPECT_EQ(Repaired("杩欏骇鍩庡競鐨勪氦閫氳秺鏉ヨ秺鎷ュ牭浜嗐€?"), "这座城市的交通越来越拥堵了。");
  // Each byte GBK would not pair as "?", as a decoder that replaces errors leaves them: only
  // the bytes that GBK rejects before the byte after them fit.
  EXPECT_EQ(Repaired("浠婂ぉ澶╂皵寰堝ソ锛屾垜浠?涓?璧峰幓鍏?鍥?鏁ｆ?ュ惂銆?"),
            "今天天气很好，我们一起去公园散步吧。");
  EXPECT_EQ(Repaired("鍥句功棣嗘瘡澶╂櫄涓婁節鐐瑰叧闂ㄣ??"), "图书馆每天晚上九点关门。");
  // A pair that vanished at the very end (频 is E9 A2 91), and two in a row (AE E9 A2 98).
  EXPECT_EQ(Repaired("瑙嗛"), "视频");
  // The last character lost only its last byte (馆 is E9 A6 86: 棣 is E9 A6, then 86 alone).
  EXPECT_EQ(Repaired("鍥句功棣"), "图书馆");
  EXPECT_EQ(Repaired("濡傛灉浣犳湁浠讳綍闂锛屾杩庨殢鏃惰仈绯绘垜浠殑瀹㈡湇銆?"),
            "如果你有任何问题，欢迎随时联系我们的客服。");
  // 态 and 態 differ only in the lost bytes, and the model folds them into one: the script of
  // the rest of the text decides.
  EXPECT_EQ(Repaired("鏃犳硶淇濆瓨褰撳墠鐘舵??"), "无法保存当前状态");
  // Two guesses in two characters: the most the bound allows.
  EXPECT_EQ(Repaired("閿欒??"), "错误");
}

TEST(MojibakeRepairTest, LeavesTextThatNeedsNoRepairOrCannotHaveOne) {
  EXPECT_EQ(Repaired("娴嬭瘯"), "(none)");  // 测试, whole: the plain reading does it
  EXPECT_EQ(Repaired("abc"), "(none)");
  EXPECT_EQ(Repaired("中文"), "(none)");  // GBK text: too much would be guessed
  EXPECT_EQ(Repaired(""), "(none)");
}

}  // namespace
}  // namespace quillet
