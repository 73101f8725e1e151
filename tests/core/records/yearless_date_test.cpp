/*
 * Follows dates without a year from their stored text through to the screen. The first test writes
 * and recognises the text form alone; the fixture tests then feed such values through the display
 * reader, which picks the year from the reference date, and through the record list, which shows
 * day and month only. 29 February is the special case throughout: it is stored with the leap year
 * 1604, in which that day exists.
 */
#include "core/records/yearless_date.hpp"

#include "core/engine/engine_fixture.hpp"
#include "core/records/record_list.hpp"

namespace dv {
namespace {

using test::EngineTest;

// Takes the day first, so the tables read like the German dates beside them; make_date wants the
// year first.
Date d(int day, int month, int year) { return make_date(year, month, day); }

TEST(YearlessDate, ValuesAndTheirRecognition) {
  struct Case {
    int month;
    int day;
    const char* value;
  } cases[] = {{12, 24, "24.12."}, {1, 5, "05.01."}, {2, 28, "28.02."}, {2, 29, "29.02.1604"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(yearless_date_value(c.month, c.day), c.value);
    EXPECT_TRUE(is_yearless_date_value(c.value));
  }
  // The final dot and outer blanks are optional, and an ISO date counts as yearless when its year
  // is 1604. "31.02." has the right shape but names no day, so it is refused.
  struct Written {
    const char* value;
    bool yearless;
  } written[] = {{"24.12", true},       {" 24.12. ", true}, {"1604-03-01", true},
                 {"24.12.1970", false}, {"25700", false},   {"1970-12-24", false},
                 {"31.02.", false},     {"", false},        {"Weihnachten", false}};
  for (const Written& w : written) {
    SCOPED_TRACE(w.value);
    EXPECT_EQ(is_yearless_date_value(w.value), w.yearless);
  }
}

// The display reader over leap and common years: each date comes on its day, 29 February on
// 1 March of a common year, as every record of that day does.
TEST_F(EngineTest, YearlessDatesAreReadInEveryYear) {
  // 2100 is divisible by 4 but is a common year, while 2000 is a leap year, so the same value
  // falls on 1 March in one and on 29 February in the other. The case of 30 December shows the
  // search passing into the next year: 5 January is six days ahead, within the seven of
  // active_before.
  struct Case {
    const char* value;
    Date today;
    Date event;
  } cases[] = {
      {"24.12.", d(22, 12, 2024), d(24, 12, 2024)},   {"24.12.", d(22, 12, 2025), d(24, 12, 2025)},
      {"05.01.", d(30, 12, 2025), d(5, 1, 2026)},     {"29.02.1604", d(27, 2, 2024), d(29, 2, 2024)},
      {"29.02.1604", d(27, 2, 2025), d(1, 3, 2025)},  {"29.02.1604", d(27, 2, 2100), d(1, 3, 2100)},
      {"29.02.1604", d(27, 2, 2000), d(29, 2, 2000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " on " + format_ddmmyyyy(c.today));
    engine.reference_date = c.today;
    // All cases share one engine. Entries count from 1, so resetting the counter makes each record
    // land in display[1] and leaves the counter at 2 when exactly one entry is due.
    engine.next_entry = 1;
    prompts.messages.clear();
    read_main(crlf({"<record>", std::string("<date=") + c.value + ">", "<active_before=7>",
                    "<group=geburtstage>", "Nora hat <days_before_event_text> Geburtstag", "</record>"}));
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_EQ(engine.next_entry, 2) << "due";
    EXPECT_EQ(engine.display[1].sort_date, c.event);
    EXPECT_EQ(engine.display[1].text.find("***"), std::string::npos) << engine.display[1].text;
  }
}

TEST_F(EngineTest, RecordListShowsYearlessDatesWithoutAYear) {
  const std::string file =
      write("list.dvx", crlf({"<record>", "<date=24.12.>", "A", "</record>", "<record>", "<date=29.02.1604>",
                              "B", "</record>", "<record>", "<date=24.12.1970>", "C", "</record>"}));
  const RecordList list = load_record_list(engine, file);
  ASSERT_EQ(list.rows.size(), 3u);
  EXPECT_EQ(row_date_text(list.rows[0], german_names()), "24.12.");
  EXPECT_EQ(row_date_text(list.rows[1], german_names()), "29.02.");
  EXPECT_EQ(row_date_text(list.rows[2], german_names()), "24.12.1970");
}

} // namespace
} // namespace dv
