/*
 * Tests the line reader and the whole-input read, feeding each one a temporary stream that holds
 * the test's bytes. Lines split at LF or CR LF. A line over the reader's limit ends the reading
 * with kTooLong. A whole input loses one trailing line break, and CutAtZeroByte keeps only what
 * comes before the first zero byte.
 */
#include "cli/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temporary_stream.h"

namespace quillet {
namespace {

// Collects lines until Next reports anything but kLine, then checks the reader's count against
// them, so every case below also tests LineNumber.
std::vector<std::string> Lines(const std::string& input) {
  const TemporaryStream stream(input);
  LineReader reader(stream.File());
  std::vector<std::string> lines;
  std::string line;
  while (reader.Next(line) == LineReader::Status::kLine) lines.push_back(line);
  EXPECT_EQ(reader.LineNumber(), lines.size());
  return lines;
}

TEST(LineReaderTest, SplitsAtLfOrCrLfAndTheLastLineNeedsNeither) {
  using Strings = std::vector<std::string>;
  struct Case {
    std::string input;
    Strings lines;
  };
  const std::string long_line(70000, 'x');  // longer than the reader's buffer
  for (const Case& c : {
           Case{"", {}},
           Case{"\n", {""}},
           Case{"a", {"a"}},
           Case{"ab\r\n\xD6\xD0\nYWJj\n", {"ab", "\xD6\xD0", "YWJj"}},
           Case{"a\n\nb", {"a", "", "b"}},
           Case{"a\r\r\nb\rc\r", {"a\r", "b\rc\r"}},  // only the CR of a CR LF goes
           Case{std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
           Case{long_line + "\r\n" + long_line, {long_line, long_line}},
       }) {
    EXPECT_EQ(Lines(c.input), c.lines) << c.input.substr(0, 20);
  }
}

TEST(LineReaderTest, ALineOverTheLimitEndsTheReading) {
  struct Case {
    std::string input;
    LineReader::Status second;
  };
  for (const Case& c : {Case{"ok\n12345\n", LineReader::Status::kLine},
                        Case{"ok\n12345\r\n", LineReader::Status::kLine},
                        Case{"ok\n12345", LineReader::Status::kLine},
                        Case{"ok\n123456\n", LineReader::Status::kTooLong},
                        Case{"ok\n123456", LineReader::Status::kTooLong},
                        Case{"ok\n12345\r\r\n", LineReader::Status::kTooLong}}) {
    const TemporaryStream stream(c.input);
    // With a limit of 5, "12345" fits with or without its break, and "123456" does not;
    // "12345\r\r\n" is too long because only the CR of the CR LF goes, leaving a 6-byte line.
    LineReader reader(stream.File(), 5);
    std::string line;
    EXPECT_EQ(reader.Next(line), LineReader::Status::kLine);
    EXPECT_EQ(reader.Next(line), c.second) << c.input;
    // The refused line still counts, so the number is 2 whichever way the second read ends.
    EXPECT_EQ(reader.LineNumber(), 2u);
  }
}

TEST(InputTest, AWholeInputLosesOneTrailingLineBreakAndATextEndsAtItsFirstZeroByte) {
  for (const auto& [input, text] : std::vector<std::pair<std::string, std::string>>{
           {"ab\n", "ab"}, {"ab\r\n", "ab"}, {"ab\n\n", "ab\n"}, {"ab\r", "ab\r"}, {"", ""}}) {
    const TemporaryStream stream(input);
    EXPECT_EQ(ReadWholeInput(stream.File()), text);
  }

  // The cut returns how many bytes it removed: "ab\0c\0" loses its last 3 bytes from the zero at
  // index 2; a second call finds no zero and returns 0.
  std::string bytes("ab\0c\0", 5);
  EXPECT_EQ(CutAtZeroByte(bytes), 3u);
  EXPECT_EQ(bytes, "ab");
  EXPECT_EQ(CutAtZeroByte(bytes), 0u);
  EXPECT_EQ(bytes, "ab");
}

}  // namespace
}  // namespace quillet
