/*
 * Pins the date arithmetic to known dates: serial day numbers and back, weekday, quarter, both
 * week schemes and the text forms. make_date carries parts that run over, while parse_date_text
 * refuses them, and the cases hold the two apart.
 */
#include <gtest/gtest.h>

#include "core/base/date.hpp"

namespace dv {
namespace {

TEST(Date, SerialNumbersMatchRecordFiles) {
  // Serial 0 is 30 December 1899 and each day adds one, so 1 January 2000 comes out as 36526.
  EXPECT_EQ(make_date(1970, 5, 12).serial(), 25700);
  EXPECT_EQ(make_date(2000, 1, 1).serial(), 36526);
  EXPECT_EQ(make_date(1899, 12, 30).serial(), 0);
  const Ymd p = to_ymd(Date(25700));
  EXPECT_EQ(p.year, 1970);
  EXPECT_EQ(p.month, 5);
  EXPECT_EQ(p.day, 12);
}

TEST(Date, OutOfRangePartsCarry) {
  struct Case {
    int y, m, d;
    int ey, em, ed;
  };
  // Day 0 is the last day of the month before, month 0 the December before. Month 25 of 2001 lies
  // 24 months after January 2001, hence January 2003.
  const Case cases[] = {
      {2001, 4, 31, 2001, 5, 1}, {2001, 2, 29, 2001, 3, 1}, {2001, 2, 30, 2001, 3, 2},
      {2001, 13, 1, 2002, 1, 1}, {2001, 3, 0, 2001, 2, 28}, {2000, 3, 0, 2000, 2, 29},
      {2001, 0, 1, 2000, 12, 1}, {2001, 25, 1, 2003, 1, 1}, {2001, -1, 15, 2000, 11, 15},
  };
  for (const auto& c : cases) {
    const Ymd p = to_ymd(make_date(c.y, c.m, c.d));
    EXPECT_EQ(p.year, c.ey) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(p.month, c.em) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(p.day, c.ed) << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_THROW(make_date(10000, 1, 1), DateRangeError);
  // A two-digit year is not widened here as it is in parse_date_text, so 99 is out of range.
  EXPECT_THROW(make_date(99, 12, 31), DateRangeError);
}

TEST(Date, WeekdayDayOfYearQuarter) {
  EXPECT_EQ(weekday(make_date(2001, 3, 5)), 2);   // Monday
  EXPECT_EQ(weekday(make_date(2026, 12, 13)), 1); // Sunday
  EXPECT_EQ(weekday(make_date(1899, 12, 30)), 7); // Saturday
  // Serials below 0 must still give 1 to 7: the day before serial 0 is a Friday.
  EXPECT_EQ(weekday(Date(-1)), 6);
  EXPECT_EQ(day_of_year(make_date(2000, 12, 31)), 366);
  EXPECT_EQ(day_of_year(make_date(2001, 3, 1)), 60);
  EXPECT_EQ(quarter(make_date(2001, 3, 31)), 1);
  EXPECT_EQ(quarter(make_date(2001, 10, 1)), 4);
}

TEST(Date, Weeks) {
  struct Case {
    int y, m, d;
    // In both schemes a week belongs to the year that holds at least four of its days; iso weeks
    // begin on Monday, ww weeks on Sunday.
    int iso, ww;
  };
  const Case cases[] = {
      {2001, 1, 1, 1, 1},     // Monday; Sunday week 31.12.2000-06.01.2001 has six days in 2001
      {2005, 1, 1, 53, 52},   // Saturday: before week 1 in both schemes
      {2004, 12, 31, 53, 52}, // Friday, same Sunday week as 1 January 2005
      {2008, 12, 28, 52, 53}, // Sunday; its week has only three days of 2009
      {2019, 12, 29, 52, 1},  // Sunday; its week has four days of 2020
      {2026, 12, 16, 51, 50}, {2010, 1, 3, 53, 1}, // Sunday, week 3-9 January
  };
  for (const auto& c : cases) {
    EXPECT_EQ(iso_week(make_date(c.y, c.m, c.d)), c.iso) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(sunday_week(make_date(c.y, c.m, c.d)), c.ww) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(Date, DateTexts) {
  struct Case {
    const char* text;
    int y, m, d;
  };
  // Two-digit years switch between 29 (2029) and 30 (1930). A text without a year takes the second
  // argument, here 2026.
  const Case good[] = {
      {"36526", 2000, 1, 1},    {"01.01.2000", 2000, 1, 1},  {"12.05.1970", 1970, 5, 12},
      {"12.5.70", 1970, 5, 12}, {"1.3.29", 2029, 3, 1},      {"1.3.30", 1930, 3, 1},
      {"12.05", 2026, 5, 12},   {"12.05.", 2026, 5, 12},     {"2001-03-05", 2001, 3, 5},
      {" 25700 ", 1970, 5, 12}, {"29.02.2000", 2000, 2, 29},
  };
  for (const auto& c : good) {
    const auto d = parse_date_text(c.text, 2026);
    ASSERT_TRUE(d) << c.text;
    EXPECT_EQ(*d, make_date(c.y, c.m, c.d)) << c.text;
  }
  for (const char* bad : {"31.02.2001", "29.02.2001", "", "abc", "1.2.3.4", "32.01.2000", "12-05-1970",
                          "2001-13-01", "1.1.123", "99999999999"})
    EXPECT_FALSE(parse_date_text(bad, 2026)) << bad;
}

TEST(Date, FormatsDayMonthYear) { EXPECT_EQ(format_ddmmyyyy(make_date(2001, 3, 5)), "05.03.2001"); }

} // namespace
} // namespace dv
