/*
 * Checks TextOfFile, which turns a file's bytes into the working text and the text shown for it
 * under a chosen charset, and the status line from OpenedSummary. As GBK the bytes are kept as
 * they stand. As UTF-8 they are converted, and what GBK lacks becomes question marks. Either way
 * the text stops at the first zero byte.
 */
#include "guess/view/window_files.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace quillet {
namespace {

TEST(WindowFilesTest, AsGbkTheBytesAreTheTextAsTheyStand) {
  const OpenedText opened = TextOfFile(
      "\xD6\xD0"
      "a\x81\r\n",
      codec::Charset::kGbk);
  EXPECT_EQ(opened.text, Text("\xD6\xD0"
                              "a\x81\r\n"));
  // The lone lead byte 0x81 cannot be decoded: it is shown as U+FFFD, yet the text keeps it.
  EXPECT_EQ(opened.shown, "中a\uFFFD\r\n");
  EXPECT_FALSE(opened.cut_at_zero);
}

TEST(WindowFilesTest, AsUtf8TheTextIsWhatTypingItGives) {
  const OpenedText opened = TextOfFile("\xE4\xB8\xAD\xF0\x9F\x98\x80\xFFx", codec::Charset::kUtf8);
  EXPECT_EQ(opened.shown, "中😀\uFFFDx");
  // The emoji and the invalid byte 0xFF each become one question mark in the text.
  EXPECT_EQ(opened.text, Text("\xD6\xD0??x"));
}

TEST(WindowFilesTest, EitherWayTheTextEndsBeforeAZeroByte) {
  for (const codec::Charset charset : {codec::Charset::kGbk, codec::Charset::kUtf8}) {
    // The explicit length keeps the zero byte inside the five bytes.
    const OpenedText opened = TextOfFile(std::string("ab\0cd", 5), charset);
    EXPECT_EQ(opened.text, Text("ab"));
    EXPECT_EQ(opened.shown, "ab");
    EXPECT_TRUE(opened.cut_at_zero);
  }
  EXPECT_EQ(OpenedSummary("a.txt", 5, codec::Charset::kUtf8, true),
            "已打开 a.txt（5 字节，按 UTF-8 读）；文本到第一个零字节为止");
}

}  // namespace
}  // namespace quillet
