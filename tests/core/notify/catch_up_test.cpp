/*
 * Checks what catch_up reports for the days on which the program did not run. The fixture sets a
 * fixed today and writes one data file with records of several kinds; the tests vary the last day
 * run and the list of ticked occurrences. They compare the entries as text, together with the
 * start of the period and the number left out. The wording of days and of the title is tested
 * without the engine.
 */
#include "core/notify/catch_up.hpp"

#include <gtest/gtest.h>

#include "core/engine/engine_fixture.hpp"
#include "core/engine/occurrences.hpp"

namespace dv::test {
namespace {

// Monday, 4 January 2027; every kind with lead time 0.
const Date kToday = make_date(2027, 1, 4);

// Gives each test an engine whose records have known days around kToday, so the expected entries
// can be counted by hand.
class CatchUpTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The position in this list is the group number that texts() puts in front: records without a
    // group get 0, "Geburtstage" 1.
    engine.group_list = {"", "Geburtstage", "Termine"};
    engine.reference_date = kToday;
    // Days of these records before 4 January 2027: the birthday on 2 January (2027 - 1987 = 40),
    // Stammtisch on 3 January, Müll every 7 days from 1 December, so on the 1st, 8th, 15th, 22nd
    // and 29th, Miete on each 28th, Chor on each second Tuesday. The last three records, always
    // active, without a date or with an impossible one, must yield no entry.
    engine.data_files[1] = write("main.dvx", crlf({
                                                 "<record>",
                                                 "<active_before=0>",
                                                 "<date=02.01.1987>",
                                                 "<group=Geburtstage>",
                                                 "Anna wird <years_after_date>",
                                                 "</record>",
                                                 "<record>",
                                                 "<date=03.01.2027>",
                                                 "<active=once>",
                                                 "Stammtisch",
                                                 "</record>",
                                                 "<record>",
                                                 "<date=01.12.2026>",
                                                 "<active=periodic>",
                                                 "<periodic_repeat=7>",
                                                 "Müll <event_d.m.>",
                                                 "</record>",
                                                 "<record>",
                                                 "<active=monthly>",
                                                 "<active_day=28>",
                                                 "Miete <event_d.m.>",
                                                 "</record>",
                                                 "<record>",
                                                 "<active=monthly>",
                                                 "<active_day=tuesday>",
                                                 "<active_week=2>",
                                                 "Chor <event_d.m.>",
                                                 "</record>",
                                                 "<record>",
                                                 "<active=always>",
                                                 "Guten Tag",
                                                 "</record>",
                                                 "<record>",
                                                 "Ohne Datum",
                                                 "</record>",
                                                 "<record>",
                                                 "<date=99.99.>",
                                                 "Falsches Datum",
                                                 "</record>",
                                             }));
  }

  // Flattens each entry to "group text", so that one comparison covers the order, the group and
  // the wording.
  std::vector<std::string> texts(const CatchUp& missed) {
    std::vector<std::string> out;
    for (const CatchUpEntry& e : missed.entries) out.push_back(std::to_string(e.group) + " " + e.text);
    return out;
  }
};

TEST_F(CatchUpTest, EveryKindOnItsDaysSaidRelativeToToday) {
  struct Case {
    int gap; // days on which nothing ran
    Date since;
    std::vector<std::string> entries;
  };
  // Entries are ordered by group first and by day within it, which is why Saturday's birthday
  // follows yesterday's Stammtisch. On the same day the order of the file decides: on 8 December
  // Müll comes before Chor.
  const std::vector<Case> cases = {
      {0, kToday, {}},
      {1, kToday - 1, {"0 gestern: Stammtisch"}},
      {10,
       kToday - 10,
       {"0 am 28.12.: Miete 28. 12.", "0 am Dienstag: Müll 29. 12.", "0 gestern: Stammtisch",
        "1 am Samstag: Anna wird 40"}},
      // At most sixty days back: last year's birthday stays out.
      {400,
       kToday - kCatchUpDays,
       {"0 am 10.11.: Chor 10. 11.", "0 am 28.11.: Miete 28. 11.", "0 am 01.12.: Müll 1. 12.",
        "0 am 08.12.: Müll 8. 12.", "0 am 08.12.: Chor 8. 12.", "0 am 15.12.: Müll 15. 12.",
        "0 am 22.12.: Müll 22. 12.", "0 am 28.12.: Miete 28. 12.", "0 am Dienstag: Müll 29. 12.",
        "0 gestern: Stammtisch", "1 am Samstag: Anna wird 40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    // The second argument is the last day that did run, so the period begins one day later and
    // ends yesterday. With gap 0 that day is yesterday and nothing was missed; with gap 10 it is
    // 24 December and the period starts on the 25th.
    const CatchUp missed = catch_up(engine, kToday - c.gap - 1, kToday, {});
    EXPECT_EQ(missed.since, c.since);
    EXPECT_EQ(texts(missed), c.entries);
    EXPECT_EQ(missed.left_out, 0);
    // The same engine serves every case and is used on after the call, so its reference date must
    // be what it was before.
    EXPECT_EQ(engine.reference_date, kToday);
  }
  // The record with the date 99.99. must not raise a message in any of the runs above.
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(CatchUpTest, AtMostTwoHundredEntriesTheLatestKept) {
  // Four records that fall on every day since October, well before the period starts. Sixty days
  // give 4 * 60 = 240 entries, 40 more than are kept.
  std::string daily;
  for (int n = 1; n <= 4; ++n)
    daily += crlf({"<record>", "<date=01.10.2026>", "<active=periodic>", "<periodic_repeat=1>",
                   "Täglich " + std::to_string(n) + " <event_d.m.>", "</record>"});
  // Takes the place of the file from SetUp, so only the daily records count.
  engine.data_files[1] = write("daily.dvx", daily);
  const CatchUp missed = catch_up(engine, kToday - 401, kToday, {});
  ASSERT_EQ(missed.entries.size(), static_cast<size_t>(kCatchUpEntries));
  EXPECT_EQ(missed.left_out, 4 * kCatchUpDays - kCatchUpEntries);
  // The 200 latest entries at four a day reach back exactly 50 days; the older ones are dropped.
  EXPECT_EQ(missed.entries.front().day, kToday - 50);
  EXPECT_EQ(missed.entries.back().text, "gestern: Täglich 4 3. 1.");
  // The title counts all 240, including the 40 left out, and names the start of the period, not
  // the day of the first entry kept.
  EXPECT_EQ(catch_up_title(missed, Language::German), "Seit dem 05.11. verpasst: 240 Ereignisse");
}

TEST_F(CatchUpTest, TickedOccurrencesStayOut) {
  const std::string file = engine.data_files[1];
  // A key is made from the file, the text of the record as it stands in the file, with
  // placeholders and CRLF, and the day. The expanded text "Müll 29. 12." would not match. kToday -
  // 6 is that 29 December.
  const std::vector<std::string> ticked = {occurrence_key(file, "Stammtisch\r\n", kToday - 1),
                                           occurrence_key(file, "Müll <event_d.m.>\r\n", kToday - 6)};
  // The same period as with gap 10 above, where four entries were found; the two ticked ones are
  // gone.
  EXPECT_EQ(texts(catch_up(engine, kToday - 11, kToday, ticked)),
            (std::vector<std::string>{"0 am 28.12.: Miete 28. 12.", "1 am Samstag: Anna wird 40"}));
  // Another day of the same record is another occurrence.
  EXPECT_EQ(texts(catch_up(engine, kToday - 14, kToday, ticked)).front(), "0 am 22.12.: Müll 22. 12.");
}

// One day back is "yesterday", two to six days are named by weekday, and from seven on the date is
// given. Seven days before a Monday is a Monday again, so the weekday alone would be ambiguous.
TEST(CatchUpWords, DaysBeforeTodayAndTheTitle) {
  struct Case {
    int days;
    Language language;
    const char* words;
  };
  for (const Case& c : {Case{1, Language::German, "gestern"}, Case{2, Language::German, "am Samstag"},
                        Case{6, Language::German, "am Dienstag"}, Case{7, Language::German, "am 28.12."},
                        Case{1, Language::English, "yesterday"}, Case{6, Language::English, "on Tuesday"},
                        Case{7, Language::English, "on Dec 28"}, Case{60, Language::English, "on Nov 5"}}) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(day_before_today(kToday - c.days, kToday, c.language), c.words);
  }
  CatchUp one;
  one.since = make_date(2026, 12, 28);
  // A blank entry is enough, because the title uses only the number of entries and the start. One
  // entry must give the singular.
  one.entries.push_back({});
  EXPECT_EQ(catch_up_title(one, Language::German), "Seit dem 28.12. verpasst: 1 Ereignis");
  EXPECT_EQ(catch_up_title(one, Language::English), "Missed since Dec 28: 1 event");
}

} // namespace
} // namespace dv::test
