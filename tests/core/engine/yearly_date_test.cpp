/*
 * Checks where a yearly date of 29 February falls in common years for each choice, 1 March or 28
 * February. The date rule is tested alone first, then through a whole record: the file is read
 * into the fixture's engine, which fills the display and the list of missed events, and both texts
 * are compared. The day count to the next anniversary comes last.
 */
#include <gtest/gtest.h>

#include "core/engine/engine_fixture.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/startup.hpp"
#include "core/engine/yearly_date.hpp"
#include "core/records/yearless_date.hpp"

namespace dv {
namespace {

using test::EngineTest;

constexpr Feb29Day kMarch = Feb29Day::March1;
constexpr Feb29Day kFeb = Feb29Day::February28;

// Day first, as the records write dates; make_date takes the year first.
Date d(int day, int month, int year) { return make_date(year, month, day); }

// The choice concerns 29 February alone: 31 April 2001 still carries over to 1 May when 28
// February is chosen.
TEST(YearlyDate, PlacesTheLeapDayAsChosen) {
  const struct {
    const char* what;
    int year, month, day;
    Feb29Day feb29;
    Date expected;
  } cases[] = {
      {"leap day, common year, 1 March", 2001, 2, 29, kMarch, d(1, 3, 2001)},
      {"leap day, common year, 28 February", 2001, 2, 29, kFeb, d(28, 2, 2001)},
      {"leap day, leap year, 1 March", 2004, 2, 29, kMarch, d(29, 2, 2004)},
      {"leap day, leap year, 28 February", 2004, 2, 29, kFeb, d(29, 2, 2004)},
      {"other missing day still carries", 2001, 4, 31, kFeb, d(1, 5, 2001)},
      {"ordinary day", 2001, 2, 28, kFeb, d(28, 2, 2001)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(yearly_date(c.year, c.month, c.day, c.feb29), c.expected);
  }
}

// A leap-day record read from a file: what the display shows (ages, day count, event date) and
// what the missed window lists, for each choice in leap and common years.
TEST_F(EngineTest, LeapDayRecordFollowsTheChosenDay) {
  const std::string born = "29.02.1960";
  // The age of 397 in 2001 shows the year this value carries: 2001 - 397 = 1604, a leap year, so
  // 29 February exists in it.
  const std::string no_year = yearless_date_value(2, 29); // as the address-book import writes it
  // The shown text reads full years, years at the event, days left, event date: on 28 February
  // 2001, 40/41/1/01.03.01 means 40 now and 41 tomorrow.
  const struct {
    const char* what;
    Feb29Day feb29;
    std::string date;
    Date today;
    // Missed events lie strictly between this day and today: one on the last start was seen then,
    // one today is shown now.
    const char* last_start;
    std::string shown;  // empty: not due
    std::string missed; // the missed window's text
  } cases[] = {
      {"1 March: due the day before", kMarch, born, d(28, 2, 2001), "27.02.2001", "40/41/1/01.03.01\r\n", ""},
      {"1 March: on 1 March", kMarch, born, d(1, 3, 2001), "28.02.2001", "41/41/0/01.03.01\r\n", ""},
      {"28 February: on 28 February", kFeb, born, d(28, 2, 2001), "27.02.2001", "41/41/0/28.02.01\r\n", ""},
      {"28 February: the day before", kFeb, born, d(27, 2, 2001), "26.02.2001", "40/41/1/28.02.01\r\n", ""},
      {"28 February: past on 1 March", kFeb, born, d(1, 3, 2001), "28.02.2001", "", ""},
      {"1 March: leap year", kMarch, born, d(29, 2, 2004), "28.02.2004", "44/44/0/29.02.04\r\n", ""},
      {"28 February: leap year", kFeb, born, d(29, 2, 2004), "28.02.2004", "44/44/0/29.02.04\r\n", ""},
      {"28 February: leap year, day before", kFeb, born, d(28, 2, 2004), "27.02.2004", "43/44/1/29.02.04\r\n",
       ""},
      {"1 March: missed", kMarch, born, d(2, 3, 2001), "27.02.2001", "", "01.03.2001: 41/41/0/01.03.01\r\n"},
      {"28 February: missed", kFeb, born, d(2, 3, 2001), "27.02.2001", "",
       "28.02.2001: 41/41/0/28.02.01\r\n"},
      {"1 March: missed after a start on 28 February", kMarch, born, d(2, 3, 2001), "28.02.2001", "",
       "01.03.2001: 41/41/0/01.03.01\r\n"},
      {"28 February: not missed after a start that day", kFeb, born, d(2, 3, 2001), "28.02.2001", "", ""},
      {"28 February: missed, seen on 1 March", kFeb, born, d(1, 3, 2001), "27.02.2001", "",
       "28.02.2001: 41/41/0/28.02.01\r\n"},
      {"1 March: last year's missed", kMarch, born, d(10, 1, 2002), "28.02.2001", "",
       "01.03.2001: 41/41/0/01.03.01\r\n"},
      {"28 February: last year's not missed", kFeb, born, d(10, 1, 2002), "28.02.2001", "", ""},
      {"28 February: missed in a leap year", kFeb, born, d(1, 3, 2004), "27.02.2004", "",
       "29.02.2004: 44/44/0/29.02.04\r\n"},
      {"no year, 1 March", kMarch, no_year, d(28, 2, 2001), "27.02.2001", "396/397/1/01.03.01\r\n", ""},
      {"no year, 28 February", kFeb, no_year, d(28, 2, 2001), "27.02.2001", "397/397/0/28.02.01\r\n", ""},
      {"no year, 28 February, missed", kFeb, no_year, d(1, 3, 2001), "27.02.2001", "",
       "28.02.2001: 397/397/0/28.02.01\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The choice, today and the last start must be set before the file is read, since reading
    // decides between shown and missed.
    settings.Feb29InCommonYears = c.feb29;
    engine.reference_date = c.today;
    engine.last_start_date = c.last_start;
    // One engine serves all cases, so the display and the missed list are emptied before each
    // read.
    engine.next_entry = 1;
    engine.missed_count = 0;
    // Three days of lead make the record show on the day before as well.
    read_main(crlf({"<record>", "<date=" + c.date + ">", "<active_before=3>",
                    "<full_years_after_date>/<years_after_date>/<days_before_event>/<event_dd.mm.yy>",
                    "</record>"}));
    EXPECT_EQ(shown(), c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
    EXPECT_EQ(missed_events_text(engine, c.today), c.missed);
  }
}

TEST(YearlyDate, DayCountToTheNextAnniversaryFollowsTheChoice) {
  // From 27 February 2001 it is two days to 1 March and one to the 28th; in 2004 the 29th exists
  // and is two days off.
  EXPECT_EQ(days_to_anniversary(d(29, 2, 1960), d(27, 2, 2001), kMarch), 2);
  EXPECT_EQ(days_to_anniversary(d(29, 2, 1960), d(27, 2, 2001), kFeb), 1);
  EXPECT_EQ(days_to_anniversary(d(29, 2, 1960), d(27, 2, 2004), kFeb), 2);
}

} // namespace
} // namespace dv
