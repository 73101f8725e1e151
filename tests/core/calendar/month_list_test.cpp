/*
 * Checks the plain text list of a month: days in ascending order, each text behind its day prefix
 * and closed by a line break. The views are filled by hand, without data files.
 */
#include "core/calendar/month_list.hpp"

#include <gtest/gtest.h>

namespace dv::test {
namespace {

MonthView month(int year, int m) {
  MonthView v;
  v.view_year = year;
  v.view_month = m;
  return v;
}

void add(MonthView& v, int day, const std::string& text) {
  v.month_entries[static_cast<size_t>(day)].push_back(text);
}

TEST(MonthListTest, EachTextOfSlotsOneToFiveGetsItsDayPrefix) {
  MonthView v = month(2001, 12);
  add(v, 24, "Heiligabend");
  add(v, 24, "Oma");
  // The prefix stands before the first line of a text; its further lines follow without one.
  add(v, 24, "Zeile 1\r\nZeile 2");
  add(v, 3, "Früher");
  EXPECT_EQ(month_list_text(v, german_names()),
            "03.: Früher\r\n24.: Heiligabend\r\n24.: Oma\r\n24.: Zeile 1\r\nZeile 2\r\n");
}

TEST(MonthListTest, EveryTextOfADayIsListedAndEmptyTextsAreNot) {
  MonthView v = month(2001, 5);
  std::string expected;
  for (int i = 1; i <= 12; ++i) {
    add(v, 9, i == 2 ? "" : "T" + std::to_string(i));
    if (i != 2) expected += "09.: T" + std::to_string(i) + "\r\n";
  }
  EXPECT_EQ(month_list_text(v, german_names()), expected);
  EXPECT_EQ(month_list_text(month(2001, 5), german_names()), "");
}

TEST(MonthListTest, DayTheMonthLacksCarriesIntoTheNextMonth) {
  MonthView v = month(2001, 2);
  add(v, 29, "Schalttag");
  add(v, 28, "Vorher");
  // The entry keeps its place after day 28, but the prefix shows the real date, 1 March. In 2004
  // the same slot prints as 29.
  EXPECT_EQ(month_list_text(v, german_names()), "28.: Vorher\r\n01.: Schalttag\r\n");
  v.view_year = 2004;
  EXPECT_EQ(month_list_text(v, german_names()), "28.: Vorher\r\n29.: Schalttag\r\n");
}

TEST(MonthListTest, PrefixUsesTheLocaleTimeSeparator) {
  // Works on a copy, so the shared German names stay unchanged for other tests.
  LocaleNames names = german_names();
  names.time_separator = ".";
  // The prefix is day, point, separator and blank, hence two points here; 31 April carries to 1
  // May.
  EXPECT_EQ(month_day_prefix(names, 2001, 4, 31), "01.. ");
  EXPECT_EQ(month_day_prefix(german_names(), 2001, 4, 15), "15.: ");
}

} // namespace
} // namespace dv::test
