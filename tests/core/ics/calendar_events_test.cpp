/*
 * Checks the calendar events built from the engine's data files for a window of days: the days
 * they fall on, their texts, alarms, groups and UIDs, and the records counted as left out. The
 * fixture writes record files and lists them in the engine; collect_calendar_events works from
 * that list, so the files must be written and counted before each call. One test holds the result
 * against the display itself, built anew for each of 800 days. The others compare with values
 * written out by hand or with another call.
 */
#include "core/ics/calendar_events.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/engine/engine_fixture.hpp"
#include "core/engine/reader.hpp"

namespace dv {
namespace {

using test::EngineTest;
using Lines = std::vector<std::string>;

Date d(int day, int month, int year) { return make_date(year, month, day); }

// An event cut down to what a display entry has too, so that both sides compare directly.
struct Occurrence {
  Date date;
  std::string text;
  bool operator==(const Occurrence&) const = default;
};

// Makes a failed comparison print dates and texts; GoogleTest finds it by the argument's
// namespace, so it has to stay in that of Occurrence.
void PrintTo(const Occurrence& o, std::ostream* os) { *os << format_ddmmyyyy(o.date) << " " << o.text; }

class CalendarEventsTest : public EngineTest {
protected:
  // The files become data_files 1.. in the order given.
  void use_files(const std::vector<std::string>& contents) {
    // Starts from nothing, so a second call replaces the files of the first; entry 0 stays empty
    // because the files count from 1.
    engine.data_file_count = 0;
    engine.data_files.assign(1, "");
    for (const auto& c : contents) {
      ++engine.data_file_count;
      // The names repeat from call to call, so a record edited between two calls sits in a file of
      // the same name.
      engine.data_files.push_back(write("f" + std::to_string(engine.data_file_count) + ".dvx", c));
    }
  }
  static std::string record(const Lines& lines) {
    std::string out = "<record>\r\n";
    for (const auto& l : lines) out += l + "\r\n";
    return out + "</record>\r\n";
  }
  static std::vector<Occurrence> occurrences(const CalendarEvents& c) {
    std::vector<Occurrence> out;
    for (const auto& e : c.events) out.push_back({e.date, e.text});
    return out;
  }
  static std::vector<std::string> uids(const CalendarEvents& c) {
    std::vector<std::string> out;
    for (const auto& e : c.events) out.push_back(e.uid);
    return out;
  }
};

struct Case {
  const char* what;
  Lines record;
  Date from;
  // The window counts its first day: 120 days from 1 January 2001 end on 30 April.
  int days;
  std::vector<Occurrence> expected;
  // Records left out for want of a usable date; one outside the window or always shown does not
  // count.
  int undated = 0;
};

TEST_F(CalendarEventsTest, OccurrencesAreTheDaysTheDisplayShowsWithTheirTexts) {
  // The yearly case has room for three birthdays: 800 days from 10 March 2001 reach into May 2003,
  // where the 15th is day 796 counted from 0.
  const Case cases[] = {
      {"yearly birthday, its age in each year, today's words as on the day",
       {"<date=15.05.1970>", "Anna wird <years_after_date> <days_before_event_text>"},
       d(10, 3, 2001),
       800,
       {{d(15, 5, 2001), "Anna wird 31 heute"},
        {d(15, 5, 2002), "Anna wird 32 heute"},
        {d(15, 5, 2003), "Anna wird 33 heute"}}},
      {"once, in the window",
       {"<active=once>", "<date=20.04.2001>", "Termin"},
       d(10, 3, 2001),
       60,
       {{d(20, 4, 2001), "Termin"}}},
      {"once, before the window", {"<active=once>", "<date=01.03.2001>", "Termin"}, d(10, 3, 2001), 60, {}},
      {"monthly by day",
       {"<date=01.01.2001>", "<active=monthly>", "<active_day=15>", "Miete <event_d.m.yyyy>"},
       d(10, 3, 2001),
       70,
       {{d(15, 3, 2001), "Miete 15. 3. 2001"},
        {d(15, 4, 2001), "Miete 15. 4. 2001"},
        {d(15, 5, 2001), "Miete 15. 5. 2001"}}},
      {"monthly on the fifth Monday, which February and March 2001 lack",
       {"<date=01.01.2001>", "<active=monthly>", "<active_day=monday>", "<active_week=5>", "Treffen"},
       d(1, 1, 2001),
       120,
       {{d(29, 1, 2001), "Treffen"}, {d(30, 4, 2001), "Treffen"}}},
      {"monthly on the fifth Monday, the window beginning after January's",
       {"<date=01.01.2001>", "<active=monthly>", "<active_day=monday>", "<active_week=5>", "Treffen"},
       d(30, 1, 2001),
       91,
       {{d(30, 4, 2001), "Treffen"}}},
      {"periodic every ten days",
       {"<date=01.03.2001>", "<active=periodic>", "<periodic_repeat=10>", "Filter"},
       d(10, 3, 2001),
       25,
       {{d(11, 3, 2001), "Filter"}, {d(21, 3, 2001), "Filter"}, {d(31, 3, 2001), "Filter"}}},
      {"29 February falls on 1 March in common years",
       {"<date=29.02.2000>", "Schalttag <event_d.m.yyyy>"},
       d(1, 2, 2001),
       1200,
       {{d(1, 3, 2001), "Schalttag 1. 3. 2001"},
        {d(1, 3, 2002), "Schalttag 1. 3. 2002"},
        {d(1, 3, 2003), "Schalttag 1. 3. 2003"},
        {d(29, 2, 2004), "Schalttag 29. 2. 2004"}}},
      {"a wrong date is left out and counted", {"<date=31.02.2001>", "Falsch"}, d(10, 3, 2001), 800, {}, 1},
      {"no date is left out and counted", {"Ohne Datum"}, d(10, 3, 2001), 800, {}, 1},
      {"always is no event", {"<active=always>", "<date=10.03.2001>", "Immer"}, d(10, 3, 2001), 800, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    use_files({record(c.record)});
    const CalendarEvents result = collect_calendar_events(engine, c.from, c.days, "p1");
    EXPECT_EQ(occurrences(result), c.expected);
    EXPECT_EQ(result.undated_records, c.undated);
  }
  EXPECT_TRUE(prompts.messages.empty());
  // Texts are expanded for each event's own day, yet the engine's reference date must be unchanged
  // after all the calls.
  EXPECT_EQ(engine.reference_date, d(10, 3, 2001));
}

// The display built on `day` from the main file and its linked files, as show_data reads them:
// the entries it shows for their own event day (every template here says "heute" there), each with its
// text as the export holds it.
std::vector<Occurrence> event_day_entries(Settings& settings, Prompts& prompts, const std::string& main,
                                          Date day) {
  // A new engine for each day, so no entry or linked file is left over from the day before.
  Engine display(settings, prompts);
  display.reference_date = day;
  display.data_files[1] = main;
  // Reading the main file adds its linked files, so the count is looked up on each pass. The name
  // goes in as a copy, because a list that grows during the read can move its strings.
  for (int f = 1; f <= display.data_file_count; ++f)
    read_data_file(display, std::string(display.data_files[f]));
  std::vector<Occurrence> out;
  for (int i = 1; i < display.next_entry; ++i) {
    // Works on a copy without the trailing line ends, as the exported texts carry none.
    std::string text = display.display[i].text;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    // Entries shown ahead of their day have another day text and drop out here.
    if (text.find("heute") != std::string::npos) out.push_back({day, text});
  }
  return out;
}

TEST_F(CalendarEventsTest, EveryEventDayTheDisplayShowsAndNothingElse) {
  const struct {
    const char* what;
    Lines record;
    Feb29Day feb29 = Feb29Day::March1;
  } cases[] = {
      {"yearly", {"<date=24.12.1970>", "Anna wird <years_after_date> <days_before_event_text>"}},
      {"29 February, 1 March in common years",
       {"<date=29.02.1984>", "<years_after_date> <full_years_after_date> <days_before_event_text>"}},
      {"29 February, 28 February in common years",
       {"<date=29.02.1984>", "<years_after_date> <full_years_after_date> <days_before_event_text>"},
       Feb29Day::February28},
      {"once", {"<active=once>", "<date=20.04.2027>", "Termin <days_before_event_text>"}},
      {"periodic",
       {"<active=periodic>", "<periodic_repeat=9>", "<date=01.12.2026>", "Filter <days_before_event_text>"}},
      {"monthly by day, no date line",
       {"<active=monthly>", "<active_day=15>", "<active_before=3>",
        "Miete <event_d.m.yyyy> <days_before_event_text>"}},
      {"monthly on the 31st", {"<active=monthly>", "<active_day=31>", "Abrechnung <days_before_event_text>"}},
      {"second Tuesday, as the example's regulars' table",
       {"<active=monthly>", "<active_day=tuesday>", "<active_week=2>", "<active_before=6>",
        "Stammtisch am zweiten Dienstag im Monat: <event_ddd>, <event_d.m.> - <days_before_event_text>."}},
      {"fifth Friday",
       {"<active=monthly>", "<active_day=friday>", "<active_week=5>", "Treffen <days_before_event_text>"}},
      {"monthly and periodic",
       {"<active=monthly>", "<active_day=15>", "<active=periodic>", "<periodic_repeat=20>",
        "<date=05.01.2027>", "Beides <event_d.m.yyyy> <days_before_event_text>"}},
  };
  const Date today = d(4, 1, 2027);
  engine.reference_date = today;
  const Date from = today - kExportDaysBack;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    settings.Feb29InCommonYears = c.feb29;
    // The same record once in the main file and once in a linked file.
    const std::string linked = write("linked.dvx", record(c.record));
    use_files({"<add_file=linked.dvx>\r\n" + record(c.record)});
    // The display finds linked.dvx through the add_file line; the export goes by the engine's
    // list, so the file has to be entered there by hand.
    engine.data_files.push_back(linked);
    engine.data_file_count = 2;
    std::vector<Occurrence> shown;
    for (Date day = from; day < from + 800; day = day + 1)
      for (const auto& o : event_day_entries(settings, prompts, engine.data_files[1], day))
        shown.push_back(o);
    const CalendarEvents exported = collect_calendar_events(engine, from, 800, "p1");
    std::vector<Occurrence> events = occurrences(exported);
    // The export runs file by file, the display day by day. The sort need not be stable: two
    // events of one day come from the same record in both files and have equal text.
    std::sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    // Two empty lists would be equal too, so the display must have shown something.
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(events, shown);
    EXPECT_EQ(exported.undated_records, 0);
  }
}

TEST_F(CalendarEventsTest, EveryFileInReadingOrderWithGroupAndLeadTime) {
  engine.group_list = {"", "Familie"};
  use_files({record({"<date=15.03.1970>", "<active_before=7>", "<group=familie>", "Anna", "zweite Zeile"}) +
                 record({"<date=12.03.1980>", "Ben"}),
             record({"<date=11.03.1990>", "Cleo"})});
  const CalendarEvents result = collect_calendar_events(engine, d(10, 3, 2001), 10, "p1");
  // Events follow the reading order, not the date: Anna on the 15th stands before Ben on the 12th
  // and Cleo on the 11th.
  ASSERT_EQ(result.events.size(), 3u);
  EXPECT_EQ(result.events[0].text, "Anna\r\nzweite Zeile");
  // The group comes in the spelling of the group list, not of the record.
  EXPECT_EQ(result.events[0].group, "Familie");
  EXPECT_EQ(result.events[0].alarms, std::vector<int>{7});
  // The lead time carries over to the next record, as in the display.
  EXPECT_EQ(result.events[1].text, "Ben");
  EXPECT_EQ(result.events[1].alarms, std::vector<int>{7});
  EXPECT_EQ(result.events[1].group, "");
  EXPECT_EQ(result.events[2].text, "Cleo");
}

TEST_F(CalendarEventsTest, TheAlarmsAreTheStagesOfTheRecordsGroupElseItsLeadTime) {
  engine.group_list = {"", "Familie"};
  // Groups off: the stages still go by the record's group.
  settings.Groups = false;
  settings.ReminderStages = "Familie:14,0";
  use_files({record({"<date=15.03.1970>", "<active_before=7>", "<group=familie>", "Anna"}) +
             record({"<date=16.03.1980>", "<active_before=3>", "Ben"}) +
             record({"<date=17.03.1980>", "<active_before=0>", "Cleo"})});
  const CalendarEvents result = collect_calendar_events(engine, d(10, 3, 2001), 10, "p1");
  ASSERT_EQ(result.events.size(), 3u);
  // The stages replace the record's own 7 rather than joining it.
  EXPECT_EQ(result.events[0].alarms, (std::vector<int>{14, 0}));
  EXPECT_EQ(result.events[1].alarms, std::vector<int>{3});
  // A lead time of 0 gives no alarm, unlike a stage of 0.
  EXPECT_EQ(result.events[2].alarms, std::vector<int>{});
  settings.ReminderStages = "*:1";
  // The star covers a record without a group, and its stage outranks the lead time of 0.
  EXPECT_EQ(collect_calendar_events(engine, d(10, 3, 2001), 10, "p1").events[2].alarms, std::vector<int>{1});
}

TEST_F(CalendarEventsTest, UidsSurviveEditsOfTextColourLeadAndGroupAndChangeWithDateAndRecurrence) {
  engine.group_list = {"", "Familie"};
  const Lines anna = {"<date=15.05.1970>", "Anna"};
  const std::string ben = record({"<date=16.05.1970>", "Ben"});
  use_files({record(anna) + ben});
  const auto first = collect_calendar_events(engine, d(10, 3, 2001), 800, "p1").events;
  // Two records with three birthdays each, in 2001, 2002 and 2003; Ben's last, 16 May 2003, is
  // still inside the 800 days.
  ASSERT_EQ(first.size(), 6u);
  std::set<std::string> distinct;
  for (const auto& e : first) {
    EXPECT_TRUE(e.uid.ends_with("@p1.dorvalen")) << e.uid;
    EXPECT_TRUE(e.earlier_uid.ends_with("@dorvalen") && !e.earlier_uid.ends_with(".dorvalen"))
        << e.earlier_uid;
    distinct.insert(e.uid);
  }
  EXPECT_EQ(distinct.size(), first.size());
  // A second call over unchanged files must give the same UIDs in the same order, or a repeated
  // export would look like new events to a calendar.
  EXPECT_EQ(uids(collect_calendar_events(engine, d(10, 3, 2001), 800, "p1")), [&] {
    std::vector<std::string> out;
    for (const auto& e : first) out.push_back(e.uid);
    return out;
  }());

  struct Edit {
    const char* what;
    Lines anna;
    bool stays;
  };
  const Edit edits[] = {
      {"another text", {"<date=15.05.1970>", "Anna Maria wird <years_after_date>"}, true},
      {"a colour, a lead time and a group",
       {"<date=15.05.1970>", "<color=255>", "<active_before=7>", "<group=familie>", "Anna"},
       true},
      {"another date", {"<date=15.06.1970>", "Anna"}, false},
      {"another recurrence", {"<date=15.05.1970>", "<active=monthly>", "<active_day=15>", "Anna"}, false},
  };
  for (const Edit& c : edits) {
    SCOPED_TRACE(c.what);
    // Ben's record is the same but can now start on another line, so a UID built from its line
    // number would change.
    use_files({record(c.anna) + ben});
    const auto changed = collect_calendar_events(engine, d(10, 3, 2001), 800, "p1").events;
    // Sets, because another recurrence can give another number of events.
    std::set<std::string> anna_before, anna_now;
    for (size_t i = 0; i < changed.size(); ++i)
      if (changed[i].text.starts_with("Anna")) anna_now.insert(changed[i].uid);
    for (const auto& e : first)
      if (e.text.starts_with("Anna")) anna_before.insert(e.uid);
    EXPECT_EQ(anna_now == anna_before, c.stays);
    // Ben's stay whatever happens to Anna.
    for (const auto& e : first) {
      if (e.text != "Ben") continue;
      EXPECT_NE(std::find_if(changed.begin(), changed.end(), [&](const auto& x) { return x.uid == e.uid; }),
                changed.end());
    }
  }
  // The earlier rule took the text: it changes with it, so that an earlier event is only ever taken
  // over by the record that wrote it.
  use_files({record({"<date=15.05.1970>", "Anna Maria"}) + ben});
  // The first event is Anna's birthday in 2001 in both calls, so the text is the one difference.
  EXPECT_NE(collect_calendar_events(engine, d(10, 3, 2001), 800, "p1").events[0].earlier_uid,
            first[0].earlier_uid);
  // Another publisher writes other UIDs for the same records.
  use_files({record(anna) + ben});
  EXPECT_NE(collect_calendar_events(engine, d(10, 3, 2001), 800, "p2").events[0].uid, first[0].uid);
}

TEST_F(CalendarEventsTest, UidsAreUniqueForEqualRecordsFilesOfOneNameAndDaysMetTwice) {
  const std::string anna = record({"<date=15.05.1970>", "Anna"});
  use_files({anna + anna});
  // Same file, same date, same text: only their order is left to tell the two records apart.
  const auto equal = uids(collect_calendar_events(engine, d(10, 3, 2001), 100, "p1"));
  ASSERT_EQ(equal.size(), 2u);
  EXPECT_NE(equal[0], equal[1]);

  // Two linked files of one name in two folders.
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  engine.data_file_count = 2;
  // Set directly, since use_files gives each file a name of its own.
  engine.data_files = {"", write("a/termine.dvx", anna), write("b/termine.dvx", anna)};
  const auto same_name = uids(collect_calendar_events(engine, d(10, 3, 2001), 100, "p1"));
  ASSERT_EQ(same_name.size(), 2u);
  EXPECT_NE(same_name[0], same_name[1]);

  // Monthly and periodic at once: each day once, each UID once.
  use_files({record({"<date=01.01.2001>", "<active=monthly>", "<active_day=15>", "<active=periodic>",
                     "<periodic_repeat=14>", "Beides"})});
  // The two rules meet at once: 1 January plus 14 days is 15 January, which is also the monthly
  // day.
  const auto both = collect_calendar_events(engine, d(1, 1, 2001), 400, "p1").events;
  ASSERT_FALSE(both.empty());
  std::set<std::string> distinct;
  std::set<Date> days;
  for (const auto& e : both) distinct.insert(e.uid), days.insert(e.date);
  EXPECT_EQ(distinct.size(), both.size());
  // A day listed once for each rule would make this set smaller than the list.
  EXPECT_EQ(days.size(), both.size());
}

TEST_F(CalendarEventsTest, RecordsWithoutTextAreLeftOutAndCounted) {
  // A text line of blanks counts as no text, just like a record with only its date.
  use_files({record({"<date=15.05.1970>", "Anna"}) + record({"<date=16.05.1970>", " "}) +
             record({"<date=18.05.1970>"})});
  const CalendarEvents result = collect_calendar_events(engine, d(10, 3, 2001), 100, "p1");
  ASSERT_EQ(result.events.size(), 1u);
  EXPECT_EQ(result.events[0].text, "Anna");
  EXPECT_EQ(result.textless_records, 2);
  EXPECT_EQ(textless_records_text(2, Language::German), "2 Datensätze ohne Text ausgelassen");
  EXPECT_EQ(textless_records_text(1, Language::English), "1 record without text left out");
  EXPECT_EQ(textless_records_text(0, Language::German), "");
}

TEST_F(CalendarEventsTest, OnlyTheConfiguredMainFileIsPublished) {
  // write() gives back the file's path; the next line cuts it at the last slash to leave the
  // folder in which the configured name lies.
  engine.program_folder = write("termine.dvx", record({"<date=15.05.1970>", "Anna"}));
  engine.program_folder = engine.program_folder.substr(0, engine.program_folder.rfind('/'));
  engine.settings.DataFilename = "termine.dvx";
  engine.data_files = {"", engine.program_folder + "/termine.dvx"};
  EXPECT_TRUE(shows_configured_main_file(engine));
  // Another spelling of the same path still counts as the configured file, so comparing the
  // strings would not do.
  engine.data_files[1] = engine.program_folder + "/./termine.dvx";
  EXPECT_TRUE(shows_configured_main_file(engine));
  // This file is the main file shown but not the configured one, and that alone keeps it from
  // being published.
  engine.data_files[1] = write("feiertage-2027.dvx", record({"<date=01.01.2027>", "Neujahr"}));
  EXPECT_FALSE(shows_configured_main_file(engine));
}

// Singular and plural have their own wording, and a count of 0 gives an empty text rather than a
// zero.
TEST_F(CalendarEventsTest, UndatedRecordsMessage) {
  EXPECT_EQ(undated_records_text(0, Language::German), "");
  EXPECT_EQ(undated_records_text(2, Language::German), "2 Datensätze ohne gültiges Datum ausgelassen");
  EXPECT_EQ(undated_records_text(1, Language::English), "1 record without a valid date left out");
}

} // namespace
} // namespace dv
