#include "guess/mojibake_repair.h"

#include <gtest/gtest.h>

#include "platform/edge_encoding.h"

namespace quillet {
namespace {

std::string Repaired(const char* mojibake) {
  const std::optional<std::u16string> units = RepairUtf8Mojibake(GbkFromUtf8(mojibake).View());
  return units ? Utf8FromGbk(GbkFromUtf16(*units)) : "(none)";
}

TEST(MojibakeRepairTest, PutsBackWhatUtf8ShownAsGbkLost) {
  // 中文 is E4 B8 AD E6 96 87; read as GBK, AD E6 is a user-defined character.
  EXPECT_EQ(Repaired("涓枃"), "中文");   // it vanished
  EXPECT_EQ(Repaired("涓?枃"), "中文");  // it became "?"
  // The end of a sentence cut inside its last character: 。 is E3 80 82.
  EXPECT_EQ(Repaired("杩欏骇鍩庡競鐨勪氦閫氳秺鏉ヨ秺鎷ュ牭浜嗐€?"), "这座城市的交通越来越拥堵了。");
}

TEST(MojibakeRepairTest, LeavesTextThatNeedsNoRepairOrCannotHaveOne) {
  EXPECT_EQ(Repaired("娴嬭瘯"), "(none)");  // 测试, whole: the plain reading does it
  EXPECT_EQ(Repaired("abc"), "(none)");
  EXPECT_EQ(Repaired("中文"), "(none)");  // GBK text: too much would be guessed
  EXPECT_EQ(Repaired(""), "(none)");
}

}  // namespace
}  // namespace quillet
