#include "guess/view/row_marks.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "guess/test_language.h"
#include "platform/edge_encoding.h"
#include "report/fake_window.h"
#include "text/pump_events.h"

namespace quillet {
namespace {

TEST(RowMarksTest, MarksTheResultsThatReadNaturallyWhileTheTypedTextDoesNot) {
  struct Case {
    const char* typed;
    const char* result;  // UTF-8
    bool marked;
  };
  for (const Case& c : {
           Case{"%D6%D0%CE%C4", "中文", true},
           Case{"%D6%D0%CE%C4", "%D6%D0%CE%C4", false},
           Case{"%D6%D0%CE%C4", "", false},
           Case{"中文", "中文", false},  // a text that reads naturally itself points at nothing
           Case{"5Lit5paH", "the quick brown fox", true},
       }) {
    RowMarker marker(&StandardLanguage(), c.typed);
    EXPECT_EQ(marker.Marks(GbkFromUtf8(c.result)), c.marked) << c.typed << " " << c.result;
  }
  RowMarker without_data(nullptr, "%D6%D0%CE%C4");
  EXPECT_FALSE(without_data.Marks(GbkFromUtf8("中文")));
}

TEST(RowMarksTest, ABoxCountsUtf16UnitsAndALineBreakOnce) {
  struct Case {
    Text text;
    int length;
  };
  for (const Case& c : {
           Case{"", 0}, Case{"ab", 2}, Case{"a\r\nb", 3},
           Case{"a\rb\nc", 5},                                // a lone CR or LF is one break too
           Case{"\r\n\r\n", 2}, Case{"\xD6\xD0\xCE\xC4", 2},  // 中文
           Case{"\x81", 1},                                   // a lone lead byte shows as U+FFFD
       }) {
    EXPECT_EQ(BoxLength(c.text), c.length) << c.text.View();
  }
}

// Each stretch the layout marks in the box, with the rest of its line: the label that follows a
// result.
std::vector<std::u16string> MarkedInBox(const FakeWindow& window, const ResultBoxLayout& box) {
  std::u16string shown = Utf16FromGbk(Text(window.box));
  for (std::size_t at; (at = shown.find(u"\r\n")) != std::u16string::npos;) shown.erase(at, 1);
  EXPECT_EQ(static_cast<int>(shown.size()), box.Length());
  std::vector<std::u16string> marked;
  for (const BoxStretch& mark : box.Marks()) {
    const auto start = static_cast<std::size_t>(mark.start);
    const std::size_t line_end = shown.find(u'\n', start + static_cast<std::size_t>(mark.length));
    marked.push_back(shown.substr(start, line_end - start));
  }
  return marked;
}

TEST(RowMarksTest, TheLayoutPointsAtEachMarkedResultInTheBox) {
  FakeWindow window;
  ResultBoxLayout box;
  for (const char* typed : {"ab", "%D6%D0%CE%C4"}) {  // the second run replaces the first
    MarkingLayoutSink sink(window, box, RowMarker(&StandardLanguage(), typed));
    RunReport(GbkFromUtf8(typed), sink);
  }
  EXPECT_EQ(MarkedInBox(window, box), std::vector<std::u16string>{u"中文  URL解码GBK"});
}

TEST(RowMarksTest, TheLayoutKnowsTheHeaderTheLabelsAndWhichRowHoldsAPlace) {
  FakeWindow window;
  ResultBoxLayout box;
  MarkingLayoutSink sink(window, box, RowMarker(nullptr, "ab"), 7);
  RunReport("ab", sink);
  const std::u16string shown = Utf16FromGbk(Text(window.box));
  // What the box shows: CR LF is one unit there.
  std::u16string in_box;
  for (std::size_t k = 0; k < shown.size(); ++k) {
    if (shown[k] != u'\r' || k + 1 >= shown.size() || shown[k + 1] != u'\n') in_box += shown[k];
  }
  const auto stretch = [&in_box](const BoxStretch& s) {
    return in_box.substr(static_cast<std::size_t>(s.start), static_cast<std::size_t>(s.length));
  };
  ASSERT_EQ(box.Labels().size(), 28u);
  EXPECT_EQ(stretch(box.Labels()[0]), u"      Quillet 写软件找Marrowby\n");
  EXPECT_EQ(stretch(box.Labels()[1]), u"  RC4加密\n");
  EXPECT_EQ(stretch(box.Labels()[27]), u"  utf8到gb2312 \n");
  ASSERT_EQ(box.Rows().size(), 27u);
  EXPECT_EQ(stretch(box.Rows()[0].result), u"BF,7A,");
  EXPECT_EQ(box.Rows()[0].run, 7);
  // A place in a result or its label line is that row's; the header is no row's.
  const int label_1 = box.Labels()[1].start;
  EXPECT_EQ(box.RowAt(box.Rows()[0].result.start)->number, 1);
  EXPECT_EQ(box.RowAt(label_1 + 3)->number, 1);
  EXPECT_EQ(box.RowAt(label_1 + box.Labels()[1].length)->number, 2);
  EXPECT_EQ(box.RowAt(box.Length() - 1)->number, 27);
  EXPECT_EQ(box.RowAt(0), nullptr);
  EXPECT_EQ(box.RowAt(box.Length()), nullptr);
}

// Rows that each give their own fixed result; the second lets events through, where a click
// starts a nested run.
struct NestedClick {
  FakeWindow* window;
  ResultBoxLayout* box;
  bool clicked = false;
};

TEST(RowMarksTest, ANestedRunLeavesTheMarksOfTheRowsStillShown) {
  static NestedClick click;
  static const ReportRow rows[] = {
      {1, "|1", [](Text& s) { return s; }},
      {2, "|2",
       [](Text& s) {
         PumpEvents();
         return s;
       }},
      {3, "|3", [](Text&) { return GbkFromUtf8("中文"); }},
  };
  FakeWindow window;
  ResultBoxLayout box;
  click = {&window, &box};
  const PumpEventsHook previous = SetPumpEventsHook({[](void*) {
    if (click.clicked) return;
    click.clicked = true;
    // The nested run's text reads naturally: its rows are not marked.
    MarkingLayoutSink inner(*click.window, *click.box, RowMarker(&StandardLanguage(), "中文"));
    RunReport(GbkFromUtf8("中文"), inner, rows);
  }});
  // The click comes in the outer run's row 2: the nested report replaced its row 1, and its rows
  // 2 and 3, which read naturally, follow the nested report.
  MarkingLayoutSink outer(window, box, RowMarker(&StandardLanguage(), "%D6%D0%CE%C4"));
  RunReport(GbkFromUtf8("简体中文"), outer, rows);
  SetPumpEventsHook(previous);
  EXPECT_EQ(MarkedInBox(window, box), (std::vector<std::u16string>{u"简体中文  |2", u"中文  |3"}));
  EXPECT_EQ(Utf8FromGbk(Text(window.box)).substr(Utf8FromGbk(Text(kReportHeader)).size()),
            "中文  |1\r\n中文  |2\r\n中文  |3\r\n简体中文  |2\r\n中文  |3\r\n");
}

}  // namespace
}  // namespace quillet
