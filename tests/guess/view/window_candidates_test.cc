/*
 * Checks how results that share a start are shortened for the list. SharedStarts gives each
 * candidate the byte length it shares with the others. DistinctShown shows each candidate from a
 * little before that point. Short shared starts, files and line breaks are shown as the list shows
 * them elsewhere.
 */
#include "guess/view/window_candidates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

Candidate Of(std::string text) {
  Candidate c;
  c.text = std::move(text);
  return c;
}

TEST(WindowCandidatesTest, ResultsThatStartAlikeAreShownFromWhereTheyPart) {
  const std::string url = "https://example.com/search?q=";
  const std::vector<Candidate> candidates = {Of(url + "中文&lang=zh"),
                                             Of(url + "%D6%D0%CE%C4&lang=zh"),
                                             Of(url + "涓枃&lang=zh"), Of("短")};
  EXPECT_EQ(SharedStarts(candidates), (std::vector<std::size_t>{29, 29, 29, 0}));
  const std::vector<std::string> shown = DistinctShown(candidates);
  // After the ellipsis, 16 characters before the parting point stay in view: "le.com/search?q=".
  EXPECT_EQ(shown[0], "…le.com/search?q=中文&lang=zh");
  EXPECT_EQ(shown[1], "…le.com/search?q=%D6%D0%CE%C4&lang=zh");
  EXPECT_EQ(shown[2], "…le.com/search?q=涓枃&lang=zh");
  EXPECT_EQ(shown[3], "短");
}

TEST(WindowCandidatesTest, AShortSharedStartAndAFileAreShownAsTheyAre) {
  Candidate file = Of("");
  file.file_type = "PNG image data, 16 x 16";
  const std::vector<std::string> shown =
      DistinctShown({Of("中文测试"), Of("中文测验"), file, Of("a\r\nb")});
  EXPECT_EQ(shown[0], "中文测试");  // three characters in common: in view anyway
  EXPECT_EQ(shown[1], "中文测验");
  // A file candidate shows its type in brackets instead of its empty text.
  EXPECT_EQ(shown[2], "[PNG image data, 16 x 16]");
  // CR LF shows as a return mark between spaces.
  EXPECT_EQ(shown[3], "a ⏎ b");
}

}  // namespace
}  // namespace quillet
