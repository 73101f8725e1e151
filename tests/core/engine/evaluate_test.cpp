/*
 * Tests the engine's rules for when a record is due, its event date, whether it counts as missed
 * and the date it sorts by. Evaluate sets a record's state by hand from a table row and runs
 * evaluate_record; DueRulesByKind also puts the row through event_on, so both calculations are
 * held to the same results. The tests on EngineTest mostly go through read_main instead, where tag
 * lines build the state and due records land in engine.display. The fixture's reference date of 10
 * March 2001 applies unless a test sets another.
 */
#include <gtest/gtest.h>

#include "core/engine/engine_fixture.hpp"
#include "core/engine/evaluate.hpp"
#include "core/engine/occurrences.hpp"
#include "core/engine/record_parser.hpp"

namespace dv {
namespace {

using test::EngineTest;
using Lines = std::vector<std::string>;

using Kind = Recurrence;

// One row holds a record, the day it is looked at and the results expected. The last four fields
// have defaults, so yearly and once rows can stop after event_today.
struct Case {
  const char* what;
  Kind kind; // MonthlyDay stands for both monthly rules: `week` decides
  Date record_date;
  // In days. The event day itself counts as 0, so a negative lead keeps a dated record from being
  // due even then, while always ignores it.
  int lead;
  Date today;
  bool due;
  Date event;
  bool event_today;
  int repeat = 0;       // periodic
  int day_of_month = 1; // monthly
  int weekday = 1;      // monthly n-th weekday
  int week = 0;
};

// Day first, the reverse of make_date, so that rows read like the dates in record files.
Date d(int day, int month, int year) { return make_date(year, month, day); }

// Feeds the same Case to both calculations. evaluate works on the engine and returns a reference
// to engine.record, so its result lasts until the next call; due_by_event_on leaves the engine as
// it is.
class Evaluate : public EngineTest {
protected:
  static Record record_of(const Case& c) {
    Record r;
    r.date = {RecordDate::Kind::Serial, std::to_string(c.record_date.serial()), c.record_date.serial()};
    // Yearly is the kind of a record that names none, so active is left alone for it.
    if (c.kind != Kind::Yearly) r.active = {c.kind};
    r.lead = static_cast<int16_t>(c.lead);
    r.repeat = static_cast<int16_t>(c.repeat);
    r.day_of_month = static_cast<int16_t>(c.day_of_month);
    r.weekday = static_cast<int16_t>(c.weekday);
    r.week = static_cast<int16_t>(c.week);
    return r;
  }
  // The display's evaluation of the case's record on the case's day.
  const RecordState& evaluate(const Case& c) {
    const Record record = record_of(c);
    engine.reference_date = c.today;
    begin_record(engine);
    RecordState& r = engine.record;
    r.always = names_kind(record, Recurrence::Always);
    r.once = names_kind(record, Recurrence::Once);
    r.periodic = names_kind(record, Recurrence::Periodic);
    r.monthly = names_kind(record, Recurrence::MonthlyDay);
    r.record_date = Date(record.date.serial);
    r.no_date = false;
    r.lead = record.lead;
    r.repeat = record.repeat;
    r.day_of_month = record.day_of_month;
    r.weekday_number = record.weekday;
    r.week_number = record.week;
    evaluate_record(engine);
    return r;
  }
  // The same day by event_on: the display's event date, and whether it is due within the lead time.
  bool due_by_event_on(const Case& c, Date& event) const {
    const Record record = record_of(c);
    const EventOn on = event_on(record, c.today, {settings.Feb29InCommonYears});
    // Set before the early return, since the event date is compared for always records too.
    event = on.event_date;
    if (recurrence(record) == Recurrence::Always) return true;
    // A once record is measured by its own date, because its event date moves on a year once the
    // day is past: on 11 May 2001 the event is 10 May 2002, but the record date gives -1 day, so
    // it is not due.
    const int days = (names_kind(record, Recurrence::Once) ? on.record_date : on.event_date) - c.today;
    return on.has_event && days >= 0 && days <= c.lead;
  }
};

// Yearly with lead 3: on 20 December four days remain to the 24th, so not due; on the 21st three
// remain, so due. Periodic from 1 January with 14 days gives 15 and 29 January; against a lead of
// 2 the 27th is near enough and the 25th is not.
TEST_F(Evaluate, DueRulesByKind) {
  const Date none;
  // The 31st in April runs over to 1 May, 16 days after the 15th, and is due with lead 16. A fifth
  // weekday differs: counted on from Friday 6 April it gives 4 May, which is reported as the event
  // date, yet the record is not due even with lead 30, as April has four Fridays.
  const Case cases[] = {
      {"yearly, 4 days early", Kind::Yearly, d(24, 12, 1960), 3, d(20, 12, 2001), false, d(24, 12, 2001),
       false},
      {"yearly, 3 days early", Kind::Yearly, d(24, 12, 1960), 3, d(21, 12, 2001), true, d(24, 12, 2001),
       false},
      {"yearly, on the day", Kind::Yearly, d(24, 12, 1960), 3, d(24, 12, 2001), true, d(24, 12, 2001), true},
      {"yearly, day after", Kind::Yearly, d(24, 12, 1960), 3, d(25, 12, 2001), false, d(24, 12, 2002), false},
      {"yearly, over new year", Kind::Yearly, d(5, 1, 1970), 20, d(20, 12, 2001), true, d(5, 1, 2002), false},
      {"yearly, negative lead", Kind::Yearly, d(10, 3, 1970), -1, d(10, 3, 2001), false, d(10, 3, 2001),
       true},
      {"29.02 in a common year", Kind::Yearly, d(29, 2, 1960), 0, d(1, 3, 2001), true, d(1, 3, 2001), true},
      {"29.02 not on 28.02", Kind::Yearly, d(29, 2, 1960), 0, d(28, 2, 2001), false, d(1, 3, 2001), false},
      {"29.02 in a leap year", Kind::Yearly, d(29, 2, 1960), 0, d(29, 2, 2004), true, d(29, 2, 2004), true},
      {"29.02 not on 01.03 of a leap year", Kind::Yearly, d(29, 2, 1960), 0, d(1, 3, 2004), false,
       d(1, 3, 2005), false},
      {"once, 8 days early", Kind::Once, d(10, 5, 2001), 7, d(2, 5, 2001), false, d(10, 5, 2001), false},
      {"once, 7 days early", Kind::Once, d(10, 5, 2001), 7, d(3, 5, 2001), true, d(10, 5, 2001), false},
      {"once, on the day", Kind::Once, d(10, 5, 2001), 7, d(10, 5, 2001), true, d(10, 5, 2001), true},
      {"once, day after", Kind::Once, d(10, 5, 2001), 7, d(11, 5, 2001), false, d(10, 5, 2002), false},
      {"once, a year later", Kind::Once, d(10, 5, 2001), 7, d(5, 5, 2002), false, d(10, 5, 2002), false},
      {"always, far date, negative lead", Kind::Always, d(1, 1, 1950), -5, d(10, 3, 2001), true,
       d(1, 1, 2002), false},
      {"always, on its date", Kind::Always, d(10, 3, 1950), 0, d(10, 3, 2001), true, d(10, 3, 2001), false},
      {"periodic, 2 days early", Kind::Periodic, d(1, 1, 2001), 2, d(27, 1, 2001), true, d(29, 1, 2001),
       false, 14},
      {"periodic, 4 days early", Kind::Periodic, d(1, 1, 2001), 2, d(25, 1, 2001), false, d(29, 1, 2001),
       false, 14},
      {"periodic, on the day", Kind::Periodic, d(1, 1, 2001), 2, d(15, 1, 2001), true, d(15, 1, 2001), true,
       14},
      {"periodic, starts later", Kind::Periodic, d(20, 3, 2001), 10, d(10, 3, 2001), true, d(20, 3, 2001),
       false, 7},
      {"periodic, repeat 0 is yearly", Kind::Periodic, d(12, 3, 1990), 2, d(10, 3, 2001), true,
       d(12, 3, 2001), false, 0},
      {"periodic, negative repeat is yearly", Kind::Periodic, d(12, 3, 1990), 1, d(10, 3, 2001), false,
       d(12, 3, 2001), false, -7},
      {"monthly 31st in April", Kind::MonthlyDay, d(1, 1, 2001), 16, d(15, 4, 2001), true, d(1, 5, 2001),
       false, 0, 31},
      {"monthly 15th, today", Kind::MonthlyDay, d(1, 1, 2001), 0, d(15, 4, 2001), true, d(15, 4, 2001), true,
       0, 15},
      {"monthly 10th, next month", Kind::MonthlyDay, d(1, 1, 2001), 20, d(15, 12, 2001), false,
       d(10, 1, 2002), false, 0, 10},
      {"monthly 10th, next month in lead", Kind::MonthlyDay, d(1, 1, 2001), 26, d(15, 12, 2001), true,
       d(10, 1, 2002), false, 0, 10},
      // March 2001 has five Fridays (the 30th), April 2001 four, December 2001 four.
      {"5th Friday, due", Kind::MonthlyDay, none, 3, d(27, 3, 2001), true, d(30, 3, 2001), false, 0, 1, 6, 5},
      {"5th Friday, too early", Kind::MonthlyDay, none, 3, d(26, 3, 2001), false, d(30, 3, 2001), false, 0, 1,
       6, 5},
      {"5th Friday, month has four", Kind::MonthlyDay, none, 30, d(20, 4, 2001), false, d(4, 5, 2001), false,
       0, 1, 6, 5},
      {"5th Friday, December has four", Kind::MonthlyDay, none, 10, d(26, 12, 2001), false, d(4, 1, 2002),
       false, 0, 1, 6, 5},
      {"2nd Monday, past: next month", Kind::MonthlyDay, none, 30, d(15, 3, 2001), true, d(9, 4, 2001), false,
       0, 1, 2, 2},
      {"1st Sunday, today", Kind::MonthlyDay, none, 0, d(4, 3, 2001), true, d(4, 3, 2001), true, 0, 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RecordState& r = evaluate(c);
    EXPECT_EQ(r.due, c.due);
    EXPECT_EQ(r.event_date, c.event);
    EXPECT_EQ(r.event_today, c.event_today);
    Date event;
    // Has to run before the next check, as it fills event.
    EXPECT_EQ(due_by_event_on(c, event), c.due);
    EXPECT_EQ(event, c.event);
  }
}

// Both ends are left out: with a last start on 1 March and today the 10th, the 5th is missed but
// the 1st and the 10th are not. The record's kind and year do not matter in these rows, so a once
// record of 9 March 1999 counts by its day and month.
TEST_F(Evaluate, MissedWhenTheYearlyDateFellBetweenLastStartAndToday) {
  engine.last_start_date = "01.03.2001";
  const struct {
    Kind kind;
    Date record_date;
    bool missed;
  } cases[] = {
      {Kind::Yearly, d(5, 3, 1970), true},   {Kind::Yearly, d(1, 3, 1970), false},
      {Kind::Yearly, d(10, 3, 1970), false}, {Kind::Yearly, d(15, 12, 1970), false},
      {Kind::Once, d(9, 3, 1999), true},     {Kind::MonthlyDay, d(2, 3, 2001), true},
      {Kind::Always, d(6, 3, 2001), true},   {Kind::Periodic, d(28, 2, 2001), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(format_ddmmyyyy(c.record_date));
    Case k{"", c.kind, c.record_date, 0, d(10, 3, 2001), false, Date(), false, 7, 1};
    EXPECT_EQ(evaluate(k).missed, c.missed);
  }
  // A start in the previous year reaches back over new year; an unreadable one misses nothing.
  engine.last_start_date = "01.12.2000";
  EXPECT_TRUE(evaluate({"", Kind::Yearly, d(15, 12, 1970), 0, d(10, 3, 2001), false, Date(), false}).missed);
  engine.last_start_date = "kaputt";
  EXPECT_FALSE(evaluate({"", Kind::Yearly, d(5, 3, 1970), 0, d(10, 3, 2001), false, Date(), false}).missed);
}

// From 10 March to 5 April is 26 days, beyond the record's own lead of 0 but within days_ahead =
// 30, which also replaces the lead in the record state.
TEST_F(Evaluate, LeadTimeOverrideAppliesToEveryRecord) {
  engine.lead_time_override = true;
  engine.days_ahead = 30;
  const RecordState& r = evaluate({"", Kind::Yearly, d(5, 4, 1970), 0, d(10, 3, 2001), false, Date(), false});
  EXPECT_TRUE(r.due);
  EXPECT_EQ(r.lead, 30);
}

TEST_F(Evaluate, DatesOutOfRangeSkipTheFailingStepOnly) {
  // In December 9999 the next 1 January and the next period lie beyond the supported range: those
  // steps are skipped, the event date stays the reference date, and the later steps still run.
  engine.last_start_date = "01.12.9999";
  // The next 1 January would fall in the year 10000. With the event date left at today, 0 days
  // remain and the record is due; it is not missed, as 1 January 9999 lies before the last start.
  const RecordState& r =
      evaluate({"", Kind::Yearly, d(1, 1, 2000), 5, d(30, 12, 9999), false, Date(), false});
  EXPECT_EQ(r.event_date, d(30, 12, 9999));
  EXPECT_TRUE(r.due);
  EXPECT_TRUE(r.event_today);
  EXPECT_FALSE(r.missed);
  // p refers to the same engine.record as r, so the checks on r have to stand above this call. The
  // step of 32000 days fails, but 20 December is still found between the last start and today.
  const RecordState& p =
      evaluate({"", Kind::Periodic, d(20, 12, 9999), 0, d(30, 12, 9999), false, Date(), false, 32000});
  EXPECT_EQ(p.event_date, d(30, 12, 9999));
  EXPECT_TRUE(p.missed);
}

// A match on the reference date itself counts, so 20 December stays in 2001 while 5 January moves
// to 2002. 29 February gives 1 March in 2002 and the real day in 2004.
TEST(NextAnniversary, SameDayOrLater) {
  Settings s;
  test::RecordingPrompts p;
  Engine e(s, p);
  e.reference_date = d(20, 12, 2001);
  EXPECT_EQ(next_anniversary(e, d(5, 1, 1970)), d(5, 1, 2002));
  EXPECT_EQ(next_anniversary(e, d(20, 12, 1970)), d(20, 12, 2001));
  EXPECT_EQ(next_anniversary(e, d(29, 2, 1960)), d(1, 3, 2002));
  e.reference_date = d(1, 1, 2004);
  EXPECT_EQ(next_anniversary(e, d(29, 2, 1960)), d(29, 2, 2004));
}

// Weekdays count from Sunday = 1. Thursday, week 1, is 1 March itself; Friday, week 5, is 2 + 4 *
// 7 = 30 March. The result is not cut off at the end of the month, so the fifth Sunday gives 1
// April, and week 0 gives the first such weekday, Monday 5 March.
TEST(NthWeekdayDate, CountsFromTheFirstSuchWeekday) {
  Settings s;
  test::RecordingPrompts p;
  Engine e(s, p);
  // 1 March 2001 was a Thursday.
  const struct {
    int weekday, week;
    Date expected;
  } cases[] = {{5, 1, d(1, 3, 2001)},  {4, 1, d(7, 3, 2001)}, {6, 1, d(2, 3, 2001)}, {6, 5, d(30, 3, 2001)},
               {5, 5, d(29, 3, 2001)}, {1, 5, d(1, 4, 2001)}, {2, 0, d(5, 3, 2001)}};
  for (const auto& c : cases) {
    e.record.weekday_number = static_cast<int16_t>(c.weekday);
    e.record.week_number = static_cast<int16_t>(c.week);
    EXPECT_EQ(nth_weekday_date(e, d(1, 3, 2001)), c.expected) << c.weekday << "/" << c.week;
  }
}

// Priority 1 gives the next anniversary, 12 May 2001. Priority 2 gives a fixed 1 January 1980 and
// the other values tried, 3, 0 and -1, give 1 January 1970, whatever the record date is.
TEST_F(EngineTest, SortKeyByPriority) {
  const struct {
    int priority;
    Date expected;
  } cases[] = {
      {1, d(12, 5, 2001)}, {2, d(1, 1, 1980)}, {3, d(1, 1, 1970)}, {0, d(1, 1, 1970)}, {-1, d(1, 1, 1970)}};
  for (const auto& c : cases)
    EXPECT_EQ(sort_key(engine, c.priority, d(12, 5, 1970)), c.expected) << c.priority;
}

TEST_F(EngineTest, SortDateFollowsTheOrderOfTheLines) {
  // A lead of a year makes every record due, so each entry keeps its sort date.
  read_main(crlf({"<active_before=366>",
                  "<record>",
                  "<date=12.05.1970>",
                  "<priority=2>",
                  "A",
                  "</record>",
                  "<record>",
                  "<priority=2>",
                  "<date=12.05.1970>",
                  "B",
                  "</record>",
                  "<record>",
                  "<priority=3>",
                  "<date=12.05.1970>",
                  "<priority=1>",
                  "C",
                  "</record>",
                  "<record>",
                  "D",
                  "</record>",
                  "<record>",
                  "<active=always>",
                  "<date=1.1.2000>",
                  "E",
                  "</record>",
                  "<record>",
                  "<active=monthly>",
                  "<active_day=20>",
                  "<date=1.1.2000>",
                  "F",
                  "</record>",
                  "<record>",
                  "<active=periodic>",
                  "<periodic_repeat=7>",
                  "<date=8.3.2001>",
                  "G",
                  "</record>"}));
  ASSERT_EQ(engine.next_entry, 8);
  // A and B: priority 2 holds whichever line comes first. C: the later priority 1 undoes the 3 and
  // brings back the date. D has no date and sorts by today. E takes the next 1 January, F the 20th
  // of this month, G 8 March + 7 days = 15 March.
  const Date expected[] = {d(1, 1, 1980), d(1, 1, 1980),  d(12, 5, 2001), d(10, 3, 2001),
                           d(1, 1, 2002), d(20, 3, 2001), d(15, 3, 2001)};
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(engine.display[i].sort_date, expected[i - 1]) << engine.display[i].text;
}

// The group is matched without regard to case and stored as the group list spells it. Eva names
// neither colour nor group, so she gets RecordColor and no group, not what the record before had
// set.
TEST_F(EngineTest, DueRecordIsFiledWithColourAndGroup) {
  engine.group_list = {"", "Geburtstage"};
  settings.RecordColor = 77;
  read_main(crlf({"<record>", "<date=12.03.1970>", "<active_before=5>", "<color=255>", "<group=geburtstage>",
                  "Hans", "</record>", "<record>", "<date=13.03.1970>", "Eva", "</record>"}));
  ASSERT_EQ(engine.next_entry, 3);
  EXPECT_EQ(engine.display[1].text, "Hans\r\n");
  EXPECT_EQ(engine.display[1].color, 255);
  EXPECT_EQ(engine.display[1].group, "Geburtstage");
  EXPECT_EQ(engine.display[2].color, 77);
  EXPECT_EQ(engine.display[2].group, "");

  settings.Groups = false;
  // Makes the next read fill entry 1 again, where the check below looks.
  engine.next_entry = 1;
  read_main(crlf({"<record>", "<group=Geburtstage>", "Hans", "</record>"}));
  EXPECT_EQ(engine.display[1].group, "");
}

// A wrong date gives its message whether or not the record is shown: the second one has lead -1
// and stays hidden. The third sets the lead to 0, so it is due today.
TEST_F(EngineTest, WrongDateShowsTheMessageAndMarksTheEntry) {
  read_main(crlf({"<record>", "<date=31.02.2001>", "Falsch", "</record>", "<record>", "<date=kein Datum>",
                  "<active_before=-1>", "Versteckt", "</record>", "<record>", "<active_before=0>", "Richtig",
                  "</record>"}));
  EXPECT_EQ(prompts.texts(), (Lines{"Falsches Datum in einem Datensatz, bitte korrigieren",
                                    "Falsches Datum in einem Datensatz, bitte korrigieren"}));
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
  EXPECT_EQ(shown(), (Lines{"*** Datensatz hat falsches Datum ***\r\n  Falsch\r\n", "Richtig\r\n"}));
  // Dated today once the date is wrong, and the no-date flag is cleared: its event is today.
  EXPECT_TRUE(engine.event_today_seen);
  EXPECT_TRUE(engine.file_read);
}

TEST_F(EngineTest, EventTodayIsSeenWhetherDueOrNot) {
  // A once record of an earlier year on its day: not due, but its event falls today.
  read_main(crlf({"<record>", "<active=once>", "<date=10.03.1999>", "Alt", "</record>"}));
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(engine.event_today_seen);
  EXPECT_FALSE(engine.record.once);

  engine.event_today_seen = false;
  read_main(crlf({"<record>", "<active=always>", "<date=10.03.1999>", "Immer", "</record>", "<record>",
                  "Ohne Datum", "</record>"}));
  // Both are due, yet neither counts as an event today, since always records and records without a
  // date are left out of that.
  EXPECT_EQ(shown().size(), 2u);
  EXPECT_FALSE(engine.event_today_seen);
}

TEST_F(EngineTest, EveryDueRecordIsKept) {
  // Far beyond the 998 entries of the old bound; the last two have their event today.
  std::string text;
  for (int i = 1; i <= 2500; ++i)
    text +=
        crlf({"<record>", "<date=11.03.1970>", "<active_before=1>", "R" + std::to_string(i), "</record>"});
  text += crlf({"<record>", "<date=10.03.1970>", "Heute", "</record>", "<record>", "<date=kaputt>", "Falsch",
                "</record>"});
  read_main(text);
  ASSERT_EQ(engine.next_entry, 2503);
  for (int i = 1; i <= 2500; ++i) ASSERT_EQ(engine.display[i].text, "R" + std::to_string(i) + "\r\n");
  EXPECT_EQ(engine.display[2501].text, "Heute\r\n");
  EXPECT_EQ(engine.display[2502].text, "*** Datensatz hat falsches Datum ***\r\n  Falsch\r\n");
  EXPECT_TRUE(engine.event_today_seen);
  EXPECT_EQ(prompts.texts(), Lines{"Falsches Datum in einem Datensatz, bitte korrigieren"});
  EXPECT_TRUE(engine.file_read);
}

// The markers pile up in front of the text of one entry; the record is still filed once.
TEST_F(EngineTest, EachWrongDateOfARecordShowsItsMessageAndMarker) {
  std::string text = "<record>\r\n";
  for (int i = 0; i < 3; ++i) text += "<date=xx>\r\n";
  read_main(text + crlf({"Dreimal", "</record>"}));
  EXPECT_EQ(prompts.messages.size(), 3u);
  const std::string marker = "*** Datensatz hat falsches Datum ***\r\n  ";
  EXPECT_EQ(shown(), Lines{marker + marker + marker + "Dreimal\r\n"});
}

// A lead of -1 keeps the 1001 records out of the display, so they can show up only as missed. The
// list is filled from index 1, and M1001 is dropped without a message. M1 has serial 25700 + 1 =
// 25701.
TEST_F(EngineTest, MissedListKeepsTheFirst1000AndReadingGoesOn) {
  // With the first-start default every yearly date since 1980 counts as missed.
  std::string text;
  for (int i = 1; i <= 1001; ++i)
    text += crlf({"<record>", "<date=" + std::to_string(25700 + i % 60) + ">", "<active_before=-1>",
                  "M" + std::to_string(i), "</record>"});
  text += crlf({"<record>", "<active_before=0>", "Danach", "</record>"});
  read_main(text);
  EXPECT_EQ(engine.missed_count, 1000);
  EXPECT_EQ(engine.missed_list[1].template_text, "M1\r\n");
  EXPECT_EQ(engine.missed_list[1].record_date, Date(25701));
  EXPECT_EQ(engine.missed_list[1000].template_text, "M1000\r\n");
  EXPECT_EQ(shown(), Lines{"Danach\r\n"});
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(engine.file_read);
}

// April 2001 has four Fridays, so the first record is not due despite its lead of 30. 22 April is
// two days ahead with lead 3; the second record would be missing if the first one's result stayed
// in force.
TEST_F(EngineTest, FifthWeekdayRuleLeavesTheNextRecordAlone) {
  engine.reference_date = d(20, 4, 2001);
  read_main(crlf({"<record>", "<active=monthly>", "<active_day=friday>", "<active_week=5>",
                  "<active_before=30>", "Fünfter Freitag", "</record>", "<record>", "<date=22.04.1970>",
                  "<active_before=3>", "Jährlich", "</record>"}));
  EXPECT_EQ(shown(), Lines{"Jährlich\r\n"});
}

} // namespace
} // namespace dv
