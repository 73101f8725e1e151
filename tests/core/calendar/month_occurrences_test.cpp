/*
 * Checks the placing with repetitions against the display itself. One set of records covering the
 * kinds is collected into a MonthView, then show_data runs with the reference date on each day of
 * that month and the two lists of texts are compared. A second test pins days of March 2001 by
 * hand, so an error shared by both ways would still be seen, and then collects once more with
 * CalendarRepeats off.
 */
#include "core/calendar/month_occurrences.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/display/show_data.hpp"
#include "core/engine/engine_fixture.hpp"

namespace dv::test {
namespace {

// Display rows end in line breaks and month entries do not, so the breaks are stripped before
// comparing.
std::string without_line_ends(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

// The crlf of EngineTest is protected, and kRecords is built outside that class.
std::string crlf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// Every kind, each with lead time 0.
const std::string kRecords = crlf({
    "<record>",
    "<active_before=0>",
    "<date=15.03.1970>",
    "Anna wird <years_after_date>",
    "</record>",
    "<record>",
    "<date=10.03.2001>",
    "<active=once>",
    "Stammtisch am <event_dddd>",
    "</record>",
    "<record>",
    "<active=monthly>",
    "<active_day=31>",
    "Miete <event_d.m.>",
    "</record>",
    "<record>",
    "<active=monthly>",
    "<active_day=tuesday>",
    "<active_week=2>",
    "Chor <event_d.m.>",
    "</record>",
    "<record>",
    "<active=monthly>",
    "<active_day=friday>",
    "<active_week=5>",
    "Fünfter Freitag",
    "</record>",
    "<record>",
    "Ohne Datum <event_d.m.>",
    "</record>",
    "<record>",
    "<active=always>",
    "Guten Tag",
    "</record>",
    "<record>",
    "<date=29.02.1960>",
    "Schalttag <event_d.m.>",
    "</record>",
    "<record>",
    "<date=02.01.2001>",
    "<active=periodic>",
    "<periodic_repeat=10>",
    "Müll <event_d.m.>",
    "</record>",
});

class MonthOccurrencesTest : public EngineTest {};

TEST_F(MonthOccurrencesTest, EveryDayHoldsTheDisplaysEntriesOfThatEventDay) {
  engine.data_files[1] = write("main.dvx", kRecords);
  const Date today = make_date(2001, 3, 10);
  struct Case {
    int year;
    int month;
  };
  // March and April 2001 (a fifth Friday in March, a 31st only in March), February 2001 and 2004.
  for (const Case c : {Case{2001, 3}, Case{2001, 4}, Case{2001, 2}, Case{2004, 2}}) {
    SCOPED_TRACE(std::to_string(c.month) + "." + std::to_string(c.year));
    MonthView view;
    view.view_year = c.year;
    view.view_month = c.month;
    ASSERT_TRUE(collect_month_entries(engine, view, today));
    EXPECT_EQ(engine.reference_date, today);
    EXPECT_TRUE(view.month_entries[0].empty());
    // Day 0 of the next month is the last day of this one: month 4, day 0 gives 31 March.
    const Date last = make_date(c.year, c.month + 1, 0);
    for (Date d = make_date(c.year, c.month, 1); d <= last; d = d + 1) {
      SCOPED_TRACE(day_of(d));
      engine.reference_date = d;
      std::vector<std::string> shown;
      for (const SortedRow& row : show_data(engine).table.rows)
        if (row.text.rfind("Guten Tag", 0) != 0 && row.text.rfind("Ohne Datum", 0) != 0)
          shown.push_back(without_line_ends(row.text));
      // With lead time 0 the display shows a record on its event day only; the note shown always
      // has none, and the record without a date falls on the day it is read: today.
      if (d == today) shown.push_back("Ohne Datum 10. 3.");
      std::vector<std::string> placed = view.month_entries[static_cast<size_t>(day_of(d))];
      // The two sides may list a day's texts in different order, so both are sorted; a missing or
      // doubled text still fails.
      std::sort(shown.begin(), shown.end());
      std::sort(placed.begin(), placed.end());
      EXPECT_EQ(placed, shown);
    }
    // The day loop ends on the last day of the month, so the date is put back before the next
    // case.
    engine.reference_date = today;
  }
}

// The 2nd Tuesday of March 2001 is the 13th and the 5th Friday the 30th. From 2 January, six
// periods of 10 days reach 3 March, seven the 13th and eight the 23rd; the next one is already 2
// April.
TEST_F(MonthOccurrencesTest, TheRepetitionsOfMarch2001) {
  engine.data_files[1] = write("main.dvx", kRecords);
  MonthView view;
  view.view_year = 2001;
  view.view_month = 3;
  ASSERT_TRUE(collect_month_entries(engine, view, make_date(2001, 3, 10)));
  EXPECT_EQ(view.month_entries[10], (std::vector<std::string>{"Stammtisch am Samstag", "Ohne Datum 10. 3."}));
  EXPECT_EQ(view.month_entries[13], (std::vector<std::string>{"Chor 13. 3.", "Müll 13. 3."}));
  EXPECT_EQ(view.month_entries[15], std::vector<std::string>{"Anna wird 31"});
  EXPECT_EQ(view.month_entries[30], (std::vector<std::string>{"Fünfter Freitag"}));
  EXPECT_EQ(view.month_entries[31], (std::vector<std::string>{"Miete 31. 3."}));
  std::vector<int> bins;
  for (int d = 1; d <= 31; ++d)
    for (const std::string& text : view.month_entries[static_cast<size_t>(d)])
      if (text.rfind("Müll", 0) == 0) bins.push_back(d);
  EXPECT_EQ(bins, (std::vector<int>{3, 13, 23}));
  // Without repetitions the periodic and monthly records fall on their record date only.
  settings.CalendarRepeats = false;
  ASSERT_TRUE(collect_month_entries(engine, view, make_date(2001, 3, 10)));
  EXPECT_TRUE(view.month_entries[13].empty());
  EXPECT_TRUE(view.month_entries[3].empty());
}

} // namespace
} // namespace dv::test
