/*
 * Checks where month_print_layout puts the lines of a printed month: page, position in millimetres
 * and text. A measure with fixed sizes replaces the real font, so positions can be worked out by
 * hand. Page breaks follow a running height that is rounded after each entry, while the positions
 * themselves use the exact line height.
 */
#include "core/calendar/month_print.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace dv::test {
namespace {

// Lines 4.2 mm high; every character 2 mm wide.
class FixedMeasure : public PrintMeasure {
public:
  double line_height() const override { return 4.2; }
  // Counts bytes; the day prefixes consist of ASCII characters, so there it equals the number of
  // characters.
  double text_width(const std::string& line) const override { return 2.0 * static_cast<double>(line.size()); }
};

MonthView december() {
  MonthView v;
  v.view_year = 2001;
  v.view_month = 12;
  return v;
}

struct Placed {
  int page;
  double x;
  double y;
  std::string text;
  // Positions add up line heights, so they compare to a micrometre.
  bool operator==(const Placed& o) const {
    return page == o.page && std::abs(x - o.x) < 1e-3 && std::abs(y - o.y) < 1e-3 && text == o.text;
  }
  // Lets GoogleTest print the fields when a comparison fails.
  friend void PrintTo(const Placed& p, std::ostream* out) {
    *out << "{" << p.page << ", " << p.x << ", " << p.y << ", " << p.text << "}";
  }
};

// Leaves out the heading flag, which is checked separately.
std::vector<Placed> placed(const std::vector<PrintedLine>& lines) {
  std::vector<Placed> out;
  for (const auto& l : lines) out.push_back({l.page, l.x, l.y, l.text});
  return out;
}

TEST(MonthPrintTest, HeadingThenFirstEntryWithPrefixAndLaterOnesUnderItsText) {
  MonthView v = december();
  // The empty text takes no line: "Zwei" follows directly below "Oma". The first entry stands two
  // line heights down, which leaves one blank line under the heading.
  v.month_entries[24] = {"Heiligabend", "Oma", "", "Zwei\r\nZeilen"};
  v.month_entries[3] = {"Früher"};
  const auto lines = month_print_layout(v, german_names(), 150, FixedMeasure());
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines[0].heading);
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_FALSE(lines[i].heading);
  const double l = 4.2;
  // "24.: " is five characters: later entries start 10 mm in; further lines of a text at the margin.
  EXPECT_EQ(placed(lines), (std::vector<Placed>{{0, 0, 0, "Dezember 2001"},
                                                {0, 0, 2 * l, "03.: Früher"},
                                                {0, 0, 3 * l, "24.: Heiligabend"},
                                                {0, 10, 4 * l, "Oma"},
                                                {0, 10, 5 * l, "Zwei"},
                                                {0, 0, 6 * l, "Zeilen"}}));
}

TEST(MonthPrintTest, MonthWithoutRecordsPrintsTheHeadingAlone) {
  EXPECT_EQ(placed(month_print_layout(december(), german_names(), 150, FixedMeasure())),
            (std::vector<Placed>{{0, 0, 0, "Dezember 2001"}}));
}

TEST(MonthPrintTest, PageBreaksFollowTheRoundedRunningHeight) {
  // Running heights 4, 8, 12, 16, 20, then 24 > 20: the sixth line begins page 2, and each page
  // after it holds five lines as well.
  MonthView v = december();
  for (int day = 1; day <= 12; ++day) v.month_entries[static_cast<size_t>(day)] = {"T"};
  const auto lines = month_print_layout(v, german_names(), 20, FixedMeasure());
  ASSERT_EQ(lines.size(), 13u);
  // The heading is not part of the running height, so page 0 holds it and five entries. Without
  // rounding, five lines would reach 21 mm and the break would come one entry earlier.
  const std::vector<int> pages = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2};
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].page, pages[i]);
  }
  EXPECT_EQ(lines[6].y, 0);
  EXPECT_EQ(lines[6].text, "06.: T");
  // Fifth line of its page: four exact line heights down, 16.8 mm, not the rounded 16.
  EXPECT_NEAR(lines[10].y, 4 * 4.2, 1e-3);
}

TEST(MonthPrintTest, LaterEntryThatBeginsAPageStartsAtTheMargin) {
  MonthView v = december();
  v.month_entries[1] = {"A", "B", "C"};
  // A and B bring the running height to 4 and 8, which still fits 8 mm; C would make it 12 and
  // moves on. At the top of a page it loses the indent of 10 mm and gets no prefix.
  const auto lines = month_print_layout(v, german_names(), 8, FixedMeasure());
  EXPECT_EQ(placed(lines),
            (std::vector<Placed>{
                {0, 0, 0, "Dezember 2001"}, {0, 0, 8.4, "01.: A"}, {0, 10, 12.6, "B"}, {1, 0, 0, "C"}}));
}

TEST(MonthPrintTest, TallTextCountsAllItsLines) {
  MonthView v = december();
  // Both CR LF and a single LF split the text, so it takes three lines. It is placed as one entry,
  // and D alone goes to the next page.
  v.month_entries[1] = {"A\r\nB\nC", "D"};
  // 3 lines = 12.6 -> 13 fits 13 mm; the next line takes it to 17.
  const auto lines = month_print_layout(v, german_names(), 13, FixedMeasure());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3].page, 0);
  EXPECT_EQ(lines[4].page, 1);
}

} // namespace
} // namespace dv::test
