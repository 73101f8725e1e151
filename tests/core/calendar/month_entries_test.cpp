/*
 * Exercises collect_month_entries with CalendarRepeats off, where a record is placed by the day
 * and month of its date. use_files writes record files and registers them in the engine, run sets
 * the month and calls the collector, and day and used_days read the slots of the view back. Files
 * have to be set before run, since the collector gets them through the engine. Within a test the
 * view and the recorded prompts carry over from run to run, so a later run also shows whether old
 * entries are cleared.
 */
#include "core/calendar/month_entries.hpp"

#include <gtest/gtest.h>

#include "core/engine/engine_fixture.hpp"

namespace dv::test {
namespace {

// The placing without repetitions: every record once a year on its record date's day.
class MonthEntriesTest : public EngineTest {
protected:
  MonthEntriesTest() { settings.CalendarRepeats = false; }
  const Date today = make_date(2001, 3, 10);

  // The files become data_files 1.. in the order given.
  void use_files(std::initializer_list<std::string> contents) {
    // Slot 0 stays an unused empty string, so the first file lands at index 1 and its number
    // matches data_file_count. A second call starts the list afresh, which lets one test run
    // several sets of files.
    engine.data_file_count = 0;
    engine.data_files.assign(1, "");
    for (const auto& c : contents) {
      ++engine.data_file_count;
      engine.data_files.push_back(write("f" + std::to_string(engine.data_file_count) + ".dvx", c));
    }
  }
  bool run(int year, int month) {
    view.view_year = year;
    view.view_month = month;
    // The run must take today from its argument, not from the reference date it finds.
    engine.reference_date = make_date(1999, 6, 6);
    return collect_month_entries(engine, view, today);
  }
  // Texts of one day, slot 1 first.
  std::vector<std::string> day(int d) const { return view.month_entries[static_cast<size_t>(d)]; }
  // Days that hold at least one entry.
  std::vector<int> used_days() const {
    std::vector<int> out;
    for (int d = 0; d <= 31; ++d)
      if (!view.month_entries[static_cast<size_t>(d)].empty()) out.push_back(d);
    return out;
  }
  // Needs exactly one recorded message, so a test that runs several cases has to clear
  // prompts.messages before each. What follows the first line break is not compared.
  bool calendar_error_shown() const {
    return prompts.messages.size() == 1 &&
           prompts.messages[0].text.starts_with(std::string(kCalendarErrorText) + "\r\n") &&
           prompts.messages[0].icon == Icon::Critical;
  }

  MonthView view;
};

// The tags are expanded as if the event day were the current day: 2001 - 1970 gives 31, 2024 -
// 1970 gives 54, and the days before the event read as heute. Afterwards the reference date is
// today, not the 1999 date that run planted.
TEST_F(MonthEntriesTest, YearlyRecordIsExpandedAsOnItsDayOfTheYearShown) {
  use_files({crlf({"<record>", "<date=24.12.1970>",
                   "<years_after_date> <days_before_event_text> <event_d.m.yyyy>", "</record>"})});
  ASSERT_TRUE(run(2001, 12));
  EXPECT_EQ(used_days(), std::vector<int>{24});
  EXPECT_EQ(day(24), std::vector<std::string>{"31 heute 24. 12. 2001"});
  ASSERT_TRUE(run(2024, 12));
  EXPECT_EQ(day(24), std::vector<std::string>{"54 heute 24. 12. 2024"});
  ASSERT_TRUE(run(2001, 11));
  EXPECT_TRUE(used_days().empty());
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(engine.reference_date, today);
}

// Recurrence rules and lead times are not applied: every kind but once counts as yearly on the
// day and month of its date.
TEST_F(MonthEntriesTest, PlacementByKind) {
  struct Case {
    std::string name;
    std::vector<std::string> tags;
    int year, month;
    std::vector<int> days;
  };
  // Today is 10 March 2001 and supplies what a date leaves out: 24.12 with once counts as
  // 24.12.2001, and a record without a date falls on 10 March. Serial 25700 is 12 May 1970, hence
  // day 12 in May. The value Once is not recognised, so that record stays yearly and appears in
  // 2002 too.
  const std::vector<Case> cases = {
      {"once, own month", {"<date=24.12.2001>", "<active=once>"}, 2001, 12, {24}},
      {"once, other year", {"<date=24.12.2001>", "<active=once>"}, 2002, 12, {}},
      {"once, keys ignore case", {"<date=24.12.2001>", "<Active=once>"}, 2002, 12, {}},
      {"once, values keep case", {"<date=24.12.2001>", "<active=Once>"}, 2002, 12, {24}},
      {"once, date without year takes today's", {"<date=24.12>", "<active=once>"}, 2001, 12, {24}},
      {"periodic", {"<date=03.01.2001>", "<active=periodic>", "<periodic_repeat=7>"}, 2010, 1, {3}},
      {"periodic, other month",
       {"<date=03.01.2001>", "<active=periodic>", "<periodic_repeat=7>"},
       2001,
       2,
       {}},
      {"monthly",
       {"<date=03.01.2001>", "<active=monthly>", "<active_day=friday>", "<active_week=2>"},
       2005,
       1,
       {3}},
      {"monthly, other month", {"<date=03.01.2001>", "<active=monthly>", "<active_day=20>"}, 2001, 3, {}},
      {"always", {"<date=03.01.2001>", "<active=always>"}, 1999, 1, {3}},
      {"lead time", {"<date=15.03.1990>", "<active_before=14>", "<active_after=3>"}, 2001, 3, {15}},
      {"serial date", {"<date=25700>"}, 2001, 5, {12}},
      {"empty date keeps today", {"<date=>"}, 2001, 3, {10}},
      {"no date: today's day", {}, 2001, 3, {10}},
      {"no date, yearly: every year", {}, 2007, 3, {10}},
      {"no date, once: not other years", {"<active=once>"}, 2007, 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = "<record>\r\n";
    for (const auto& t : c.tags) file += t + "\r\n";
    file += "Text\r\n</record>\r\n";
    use_files({file});
    ASSERT_TRUE(run(c.year, c.month));
    EXPECT_EQ(used_days(), c.days);
    // Tags this reader does not know (active=always, active_after) stay as emptied template lines.
    for (int d : c.days) {
      ASSERT_EQ(day(d).size(), 1u);
      EXPECT_TRUE(day(d)[0].ends_with("Text"));
    }
  }
  EXPECT_TRUE(prompts.messages.empty());
}

// Text outside a record leaves no trace, and leading tabs are dropped. Six lines stand between
// Erste and Letzte but four empty ones are expected in the result, so a change in which tags stay
// as lines shows up here.
TEST_F(MonthEntriesTest, TemplateJoinsLinesAndKeepsUnknownTags) {
  use_files({crlf({"Vorher", "<record>", "", "  ", "\t<date=05.03.1961>", "\tErste <d.mmmm>", "",
                   "<active=always>", "<add_file=x.dvx>", "<priority=2>", "<group=familie>", "<name=Meier>",
                   "Letzte", "</record>", "Danach"})});
  ASSERT_TRUE(run(2001, 3));
  // Empty lines before the first text are dropped; tags without a meaning here stay as lines
  // that the expansion empties; no line break after the last line.
  EXPECT_EQ(day(5), std::vector<std::string>{"Erste 5. März\r\n\r\n\r\n\r\n\r\nLetzte"});
}

// A is a once record of 1999 and so absent in 2001; B would vanish too if the flag outlived its
// record. C follows B because its file is read later, although its year is earlier. The surplus
// closing tag must add nothing to the day.
TEST_F(MonthEntriesTest, OnceFlagEndsWithItsRecordAndSlotsFollowReadingOrder) {
  use_files({crlf({"<record>", "<date=07.03.1999>", "<active=once>", "A", "</record>", "<record>",
                   "<date=07.03.1999>", "B", "</record>"}),
             crlf({"<record>", "<date=07.03.1980>", "C", "</record>", "</record>"})});
  ASSERT_TRUE(run(2001, 3));
  EXPECT_EQ(day(7), (std::vector<std::string>{"B", "C"}));
}

// In 2001 the entry sits in slot 29 of a February that has 28 days, while its text names 1 March.
// The years are 2001 - 1960 = 41 and 2004 - 1960 = 44.
TEST_F(MonthEntriesTest, TwentyNinthOfFebruaryReadsAsFirstOfMarchInCommonYears) {
  use_files({crlf({"<record>", "<date=29.02.1960>", "<event_d.m.> <full_years_after_date>", "</record>"})});
  ASSERT_TRUE(run(2001, 2));
  EXPECT_EQ(day(29), std::vector<std::string>{"1. 3. 41"});
  ASSERT_TRUE(run(2004, 2));
  EXPECT_EQ(day(29), std::vector<std::string>{"29. 2. 44"});
}

// With February28 both slot and text move to the 28th in 2001, while 2004 uses the real 29th.
// March 2001 has to stay empty, or the record would be placed under two days.
TEST_F(MonthEntriesTest, TwentyNinthOfFebruaryMovedToThe28thTakesThatDay) {
  settings.Feb29InCommonYears = Feb29Day::February28;
  use_files({crlf({"<record>", "<date=29.02.1960>", "<event_d.m.> <full_years_after_date>", "</record>"})});
  ASSERT_TRUE(run(2001, 2));
  EXPECT_EQ(used_days(), std::vector<int>{28});
  EXPECT_EQ(day(28), std::vector<std::string>{"28. 2. 41"});
  ASSERT_TRUE(run(2004, 2));
  EXPECT_EQ(used_days(), std::vector<int>{29});
  EXPECT_EQ(day(29), std::vector<std::string>{"29. 2. 44"});
  ASSERT_TRUE(run(2001, 3));
  EXPECT_TRUE(used_days().empty());
}

TEST_F(MonthEntriesTest, EveryRecordOfADayIsKeptInFileOrder) {
  std::string many;
  std::vector<std::string> expected;
  for (int i = 1; i <= 25; ++i) {
    many += crlf(
        {"<record>", "<date=20.03.19" + std::to_string(50 + i) + ">", "R" + std::to_string(i), "</record>"});
    expected.push_back("R" + std::to_string(i));
  }
  use_files({many, crlf({"<record>", "<date=20.03.2000>", "Aus Datei 2", "</record>"})});
  expected.push_back("Aus Datei 2");
  EXPECT_TRUE(run(2001, 3));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(day(20), expected);
  EXPECT_EQ(engine.reference_date, today);
}

// The broken record stands between two good ones: day 1 filled and day 2 empty shows that the run
// stopped there and kept what came before. The reference date must be today after a failed run as
// well.
TEST_F(MonthEntriesTest, ErrorsThatEndTheRunKeepWhatWasPlaced) {
  const std::string first = crlf({"<record>", "<date=01.03.2000>", "Erster", "</record>"});
  const std::string later = crlf({"<record>", "<date=02.03.2000>", "Danach", "</record>"});
  struct Case {
    std::string name;
    std::string broken;
  };
  const std::vector<Case> cases = {
      {"date that is no date", crlf({"<record>", "<date=kein Datum>", "X", "</record>"})},
      {"impossible date", crlf({"<record>", "<date=31.02.2000>", "X", "</record>"})},
      {"tag line that cannot be split", crlf({"<record>", "<color=", "X", "</record>"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompts.messages.clear();
    use_files({first + c.broken + later});
    EXPECT_FALSE(run(2001, 3));
    EXPECT_TRUE(calendar_error_shown());
    EXPECT_EQ(used_days(), std::vector<int>{1});
    EXPECT_EQ(engine.reference_date, today);
  }

  prompts.messages.clear();
  use_files({first, first});
  // File 2 now points at a missing name, so file 1 has already been placed when the failure comes.
  engine.data_files[2] = (dir / "fehlt.dvx").string();
  EXPECT_FALSE(run(2001, 3));
  EXPECT_TRUE(calendar_error_shown());
  EXPECT_EQ(day(1), std::vector<std::string>{"Erster"});
  EXPECT_EQ(engine.reference_date, today);
}

TEST_F(MonthEntriesTest, ExpansionErrorLeavesAnEmptySlotAndTheRunGoesOn) {
  use_files({crlf({"<record>", "<date=04.03.2000>", "Kosten <2 Euro", "</record>", "<record>",
                   "<date=04.03.2000>", "Weiter", "</record>"})});
  EXPECT_TRUE(run(2001, 3));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            "Syntaxfehler in Datei: " + engine.data_files[1] + "\r\nZeile:  4\r\nKosten <2 Euro");
  EXPECT_EQ(day(4), (std::vector<std::string>{"", "Weiter"}));
}

// Both records fall on the 5th, so a text left over from the March run would show up beside April
// in the same slot.
TEST_F(MonthEntriesTest, NewRunForgetsTheLastMonth) {
  use_files({crlf({"<record>", "<date=05.03.2000>", "März", "</record>", "<record>", "<date=05.04.2000>",
                   "April", "</record>"})});
  ASSERT_TRUE(run(2001, 3));
  ASSERT_TRUE(run(2001, 4));
  EXPECT_EQ(used_days(), std::vector<int>{5});
  EXPECT_EQ(day(5), std::vector<std::string>{"April"});
}

} // namespace
} // namespace dv::test
