/*
 * Checks the month overview: the grid of day buttons, the message shown for a button, and paging
 * between months. overview_month places day 1 by its weekday, and day d then sits on button
 * first_button + d - 1; day_message maps a button back to its day and collects that day's texts.
 * Both work on the MonthView alone, so the tests fill it by hand.
 */
#include "core/calendar/overview_month.hpp"

#include <gtest/gtest.h>

namespace dv::test {
namespace {

MonthView month(int year, int m) {
  MonthView v;
  v.view_year = year;
  v.view_month = m;
  return v;
}

// Captioned day numbers by button, 0 for a blank button.
std::array<int, kDayButtons> captions(const OverviewMonth& grid) {
  std::array<int, kDayButtons> out{};
  for (int i = 0; i < kDayButtons; ++i)
    if (grid.buttons[i].captioned) out[i] = grid.buttons[i].day;
  return out;
}

TEST(OverviewMonthTest, DaysSitOnTheirButtonsMondayFirst) {
  struct Case {
    std::string name;
    int year, month;
    int first_button, last_day;
  };
  // The first button is the weekday counted from Monday as 0. July 2001 starts on a Sunday, so its
  // 31 days take buttons 6 to 36 and need a sixth row.
  const std::vector<Case> cases = {
      {"starts on Monday", 2001, 1, 0, 31},          {"starts on Sunday, 31 days", 2001, 7, 6, 31},
      {"February of a leap year", 2000, 2, 1, 29},   {"February of 1900, no leap year", 1900, 2, 3, 28},
      {"February of a common year", 2001, 2, 3, 28}, {"30 days", 2001, 4, 6, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OverviewMonth grid = overview_month(month(c.year, c.month), Date());
    EXPECT_EQ(grid.first_button, c.first_button);
    // Buttons outside the month stay 0, so the comparison also proves them blank.
    std::array<int, kDayButtons> expected{};
    for (int k = 1; k <= c.last_day; ++k) expected[c.first_button + k - 1] = k;
    EXPECT_EQ(captions(grid), expected);
    EXPECT_EQ(grid.buttons[c.first_button].date, make_date(c.year, c.month, 1));
  }
}

TEST(OverviewMonthTest, MarksTodayAndHolidaysAndRecordDays) {
  MonthView v = month(2001, 12);
  v.month_entries[24] = {"Heiligabend"};
  v.month_entries[3] = {""}; // an expansion that failed marks nothing
  v.month_entries[5] = {"", "Zweiter"};
  const OverviewMonth grid = overview_month(v, make_date(2001, 12, 10));
  const auto& b = grid.buttons;
  ASSERT_EQ(grid.first_button, 5); // Saturday
  // Day 24 sits on button 5 + 24 - 1; the indexes below follow the same rule.
  EXPECT_TRUE(b[5 + 23].marked);
  EXPECT_FALSE(b[5 + 2].marked);
  // One text that is not empty is enough, even if it is not the first.
  EXPECT_TRUE(b[5 + 4].marked);
  EXPECT_EQ(b[5 + 23].holiday, "Heiliger Abend");
  EXPECT_EQ(b[5 + 24].holiday, "1. Weihnachtsfeiertag");
  EXPECT_EQ(b[5].holiday, "");
  int todays = 0;
  // Adds up the flags, so a second button marked as today would be noticed.
  for (const DayButton& button : b) todays += button.today;
  EXPECT_EQ(todays, 1);
  EXPECT_TRUE(b[5 + 9].today);
}

TEST(OverviewMonthTest, TwentyNinthOfFebruaryInACommonYearMarksTheBlankButtonAsFirstOfMarch) {
  MonthView v = month(2001, 2);
  v.month_entries[29] = {"Schalttag"};
  const OverviewMonth grid = overview_month(v, Date());
  // February 2001 starts on button 3 and ends on button 30; button 31 is the first one after it
  // and stands for slot 29.
  const DayButton& after = grid.buttons[grid.first_button + 28];
  EXPECT_FALSE(after.captioned);
  EXPECT_TRUE(after.marked);
  EXPECT_EQ(after.date, make_date(2001, 3, 1));
  // The button has no caption but still answers, so the record is not lost in common years.
  const auto message = day_message(v, german_names(), grid.first_button + 28);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->title, "Donnerstag, 01. März 2001");
  EXPECT_EQ(message->text, "Schalttag");
}

TEST(OverviewMonthTest, DayMessageHoldsEveryTextOfTheDay) {
  MonthView v = month(2001, 12);
  std::string expected;
  for (int i = 1; i <= 12; ++i) {
    v.month_entries[24].push_back(i == 3 ? "" : "T" + std::to_string(i));
    // Line breaks stand between the texts, not after the last, and the empty third text leaves no
    // gap.
    if (i != 3) expected += (expected.empty() ? "" : "\r\n") + ("T" + std::to_string(i));
  }
  const int first = overview_month(v, Date()).first_button;
  const auto message = day_message(v, german_names(), first + 23);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->title, "Montag, 24. Dezember 2001");
  EXPECT_EQ(message->text, expected);
  // The locale changes the names but not the order or the point after the day.
  EXPECT_EQ(day_message(v, english_names(), first + 23)->title, "Monday, 24. December 2001");

  // Blank cells before and after the month and days without records show nothing.
  for (int button : {0, first - 1, first, first + 31, kDayButtons - 1, -1, kDayButtons}) {
    SCOPED_TRACE(button);
    // Indexes outside the grid, -1 and kDayButtons, must also give no message.
    EXPECT_FALSE(day_message(v, german_names(), button));
  }
}

TEST(OverviewMonthTest, NavigationCrossesYearEnds) {
  struct Case {
    std::string name;
    int year, month, step;
    int want_year, want_month;
  };
  const std::vector<Case> cases = {
      {"back from January", 2001, 1, -1, 2000, 12},
      {"on from December", 2001, 12, 1, 2002, 1},
      {"month on", 2001, 5, 1, 2001, 6},
      {"year on", 2001, 12, 12, 2002, 12},
      {"year back", 2001, 1, -12, 2000, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MonthView v = month(c.year, c.month);
    // The step counts months, so a year is 12. One back from January 2001 has to lower the year as
    // well and give December 2000.
    move_view_month(v, c.step);
    EXPECT_EQ(v.view_year, c.want_year);
    EXPECT_EQ(v.view_month, c.want_month);
  }
}

} // namespace
} // namespace dv::test
