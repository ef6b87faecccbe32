#pragma once

// The rows of a report that the windows and the page mark as the decoding likely wanted, and
// where they are in a window's result box, whatever draws it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guess/score/language_data.h"
#include "report/run_report.h"
#include "text/values.h"

namespace quillet {

// The results that read naturally while the test text does not: a test text that reads so
// itself is no encoding to point at.
class RowMarker {
 public:
  // language: null when there is no usable data, and nothing is marked. typed: the test text as
  // typed (UTF-8), characters GBK lacks included, which is what it is judged on.
  RowMarker(const LanguageData* language, std::string typed)
      : language_(language), typed_(std::move(typed)) {}

  bool Marks(const Text& result);

 private:
  const LanguageData* language_;
  std::string typed_;
  std::optional<bool> text_reads_naturally_;  // judged once, at the first row
};

// A stretch of a window's result box in the box's own units: UTF-16 units, a CR LF one line
// break; the Qt box and the RichEdit box both count so.
struct BoxStretch {
  int start;
  int length;
};

// The room a text takes in a result box.
int BoxLength(const Text& text);

// A row's result in a result box, and the run that made it.
struct BoxRow {
  int number;
  BoxStretch result;
  int run;
};

// A window's result box as the runs laid it out: how long its text is, how many times it was
// set anew, and the marked results of the report it shows. A run nested in another (started
// while the other let events through) sets the box anew: the rows the other had appended are
// gone, and those it appends afterwards follow the nested run's report.
class ResultBoxLayout {
 public:
  void Set(const Text& text);
  void Append(int length) { length_ += length; }

  int Length() const { return length_; }
  int Generation() const { return generation_; }
  const std::vector<BoxStretch>& Marks() const { return marks_; }
  void AddMark(BoxStretch stretch) { marks_.push_back(stretch); }
  // The header and the label lines, which a box shows apart from the results.
  const std::vector<BoxStretch>& Labels() const { return labels_; }
  void AddLabel(BoxStretch stretch) { labels_.push_back(stretch); }
  const std::vector<BoxRow>& Rows() const { return rows_; }
  void AddRow(BoxRow row) { rows_.push_back(row); }
  // The row whose result or label line holds the place; null for the header or none.
  const BoxRow* RowAt(int place) const;

 private:
  int length_ = 0;
  int generation_ = 0;
  std::vector<BoxStretch> marks_;
  std::vector<BoxStretch> labels_;
  std::vector<BoxRow> rows_;
};

// Lays a run out on a window as the button's run does (TextLayoutSink), keeping the box's layout
// up to date (its rows, said to be the run's, and their labels); once the run ends, its marked
// rows that are still in the box are added to the layout's marks.
class MarkingLayoutSink : public TextLayoutSink {
 public:
  MarkingLayoutSink(ReportWindow& window, ResultBoxLayout& box, RowMarker marker, int run = 0)
      : TextLayoutSink(window), box_(box), marker_(std::move(marker)), run_(run) {}

  void BeginReport(const Text& header, const Text& text) override;
  void AddRow(int number, std::string_view label, Text result) override;
  void EndReport() override;

 private:
  struct MarkedRow {
    int generation;
    BoxStretch stretch;
  };

  ResultBoxLayout& box_;
  RowMarker marker_;
  int run_;
  std::vector<MarkedRow> marked_;
};

}  // namespace quillet
