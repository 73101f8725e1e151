/*
 * Checks reminder stages, the days before an event on which a group is notified, from their text
 * form up to the notifications they cause. Parsed stages are looked up by group; the fixture then
 * writes a small data file, steps an Engine through 2027 day by day and collects the notification
 * text by date. Log and ticks carry over from one day to the next, so the days must run in order.
 * The settings are changed before a run, not during it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "core/display/show_data.hpp"
#include "core/notify/catch_up.hpp"
#include "core/notify/due_notification.hpp"
#include "core/settings/reminder_stages.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

namespace fs = std::filesystem;

TEST(ReminderStages, ParseAndPrint) {
  struct Case {
    const char* what;
    const char* text;
    bool valid;
    const char* printed;
  };
  // Printing gives the normal form: blanks go, days run from far to near, repeats drop out and the
  // group keeps its spelling. So " Termine : 0,1, 1 ;" prints as "Termine:1,0". A group with no
  // days is valid and stays in the text, since it means something else than a missing group.
  const Case cases[] = {
      {"the example", "geburtstage:14,7,1,0;termine:1,0;*:0", true, "geburtstage:14,7,1,0;termine:1,0;*:0"},
      {"empty", "", true, ""},
      {"blanks, order and repeats", " Termine : 0,1, 1 ;", true, "Termine:1,0"},
      {"a group that is never told", "sonstiges:", true, "sonstiges:"},
      {"no colon", "geburtstage 14", false, ""},
      {"no group", ":1", false, ""},
      {"a word for a day", "termine:eins", false, ""},
      {"a negative day", "termine:-1", false, ""},
      {"a year and a day", "termine:366", false, ""},
      {"a group twice", "Termine:1;termine:0", false, ""},
      {"an empty day", "termine:1,,0", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto stages = parse_reminder_stages(c.text);
    ASSERT_EQ(stages.has_value(), c.valid);
    if (stages) {
      EXPECT_EQ(reminder_stages_text(*stages), c.printed);
    }
  }
}

TEST(ReminderStages, GroupLookupFallsBackOnTheOthersThenOnNotifyWhen) {
  const ReminderStages with_others = *parse_reminder_stages("Geburtstage:14,7;*:0");
  const ReminderStages without_others = *parse_reminder_stages("Geburtstage:14,7");
  ASSERT_TRUE(stages_of_group(with_others, "geburtstage"));
  EXPECT_EQ(*stages_of_group(with_others, "geburtstage"), (std::vector<int>{14, 7}));
  EXPECT_EQ(*stages_of_group(with_others, "Termine"), std::vector<int>{0});
  EXPECT_EQ(*stages_of_group(with_others, ""), std::vector<int>{0});
  // nullptr means that no stage rule applies and NotifyWhen decides; an empty list would mean that
  // the group is never told.
  EXPECT_EQ(stages_of_group(without_others, "Termine"), nullptr);
  EXPECT_TRUE(stage_falls_on({14, 7}, 7));
  EXPECT_FALSE(stage_falls_on({14, 7}, 8));
  EXPECT_FALSE(stage_falls_on({0}, -1));
  EXPECT_EQ(furthest_stage(with_others), 14);
}

// A birthday (lead time 0), an appointment once in the year (lead 3) and a note without group.
const std::string kRecords =
    "<record>\r\n<date=20.03.1987>\r\n<active_before=0>\r\n<group=Geburtstage>\r\n"
    "Anna hat <days_before_event_text> Geburtstag und wird <years_after_date>\r\n</record>\r\n"
    "<record>\r\n<date=10.06.2027>\r\n<active=once>\r\n<active_before=3>\r\n<group=Termine>\r\n"
    "Zahnarzt <days_before_event_text>\r\n</record>\r\n"
    "<record>\r\n<date=01.09.2000>\r\n<active_before=5>\r\nSchornsteinfeger\r\n</record>\r\n";

class StagedNotifications : public ::testing::Test {
protected:
  void SetUp() override {
    // Process id and test name keep test processes that run at the same time out of each other's
    // folder.
    dir = fs::temp_directory_path() / ("dv_stages_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine.group_list = {"", "Geburtstage", "Termine"};
    engine.program_folder = dir.string();
    engine.data_files[1] = (dir / "main.dvx").string();
    // Binary mode keeps the \r\n as written, and the temporary stream closes at the end of the
    // statement, so the file is complete before the engine reads it.
    std::ofstream(engine.data_files[1], std::ios::binary) << kRecords;
  }
  void TearDown() override { fs::remove_all(dir); }

  // Every day of 2027 in turn, as a daily timer would: the body lines each day's notification told.
  // On `tick_on` its occurrences are ticked "erledigt" from the notification.
  std::map<Date, std::vector<std::string>> a_year_of_notifications(std::optional<Date> tick_on = {}) {
    std::map<Date, std::vector<std::string>> told;
    std::vector<NotifiedEntry> log;
    // A test may run the year several times, so ticks of an earlier run must not silence this one.
    ticked.clear();
    for (Date day = make_date(2027, 1, 1); day <= make_date(2027, 12, 31); day = day + 1) {
      engine.reference_date = day;
      // The table is built anew for each day, because the lead times and texts such as "in 7
      // Tagen" depend on the reference date.
      const SortedTable table = show_data(engine).table;
      const auto n = due_notification(engine, table, log, ticked, false);
      if (!n) continue;
      for (const std::string& key : n->keys) log.push_back({day, key});
      if (day == tick_on)
        for (const Tick& tick : n->ticks) ticked.push_back(tick.key);
      size_t at = 0;
      // Splits the body at each line break. When find returns npos, the minimum is the body's
      // size; at then passes it and the loop ends after the last line.
      while (at <= n->body.size()) {
        const size_t end = std::min(n->body.find('\n', at), n->body.size());
        told[day].push_back(n->body.substr(at, end - at));
        at = end + 1;
      }
    }
    return told;
  }

  fs::path dir;
  std::vector<std::string> ticked;
  Settings settings;
  test::RecordingPrompts prompts;
  // Declared after settings and prompts because it is constructed from them and members are
  // initialised in this order.
  Engine engine{settings, prompts};
};

TEST_F(StagedNotifications, EachStageOnceOnItsDayWithTheTextOfThatDay) {
  struct Case {
    const char* what;
    const char* stages;
    bool groups;
    std::map<Date, std::vector<std::string>> told;
  };
  // The birthday is 20.03., so stage 14 falls on 6 March, and 2027 - 1987 gives 40. Its stages
  // work although its lead time is 0; in the last case, without stages, that lead time leaves only
  // the day itself, while the appointment and the note are also told the day before.
  const Case cases[] = {
      {"stages per group, the others on the day",
       "geburtstage:14,7,1,0;termine:1,0;*:0",
       true,
       {{make_date(2027, 3, 6), {"Geburtstage:", "Anna hat in 14 Tagen Geburtstag und wird 40"}},
        {make_date(2027, 3, 13), {"Geburtstage:", "Anna hat in 7 Tagen Geburtstag und wird 40"}},
        {make_date(2027, 3, 19), {"Geburtstage:", "Anna hat morgen Geburtstag und wird 40"}},
        {make_date(2027, 3, 20), {"Geburtstage:", "Anna hat heute Geburtstag und wird 40"}},
        {make_date(2027, 6, 9), {"Termine:", "Zahnarzt morgen"}},
        {make_date(2027, 6, 10), {"Termine:", "Zahnarzt heute"}},
        {make_date(2027, 9, 1), {"Schornsteinfeger"}}}},
      {"without groups shown: no headings, the stages still by group",
       "geburtstage:1;termine:0",
       false,
       // The note follows NotifyWhen (the day before and the day).
       {{make_date(2027, 3, 19), {"Anna hat morgen Geburtstag und wird 40"}},
        {make_date(2027, 6, 10), {"Zahnarzt heute"}},
        {make_date(2027, 8, 31), {"Schornsteinfeger"}},
        {make_date(2027, 9, 1), {"Schornsteinfeger"}}}},
      {"no stages: NotifyWhen as before",
       "",
       true,
       {{make_date(2027, 3, 20), {"Geburtstage:", "Anna hat heute Geburtstag und wird 40"}},
        {make_date(2027, 6, 9), {"Termine:", "Zahnarzt morgen"}},
        {make_date(2027, 6, 10), {"Termine:", "Zahnarzt heute"}},
        {make_date(2027, 8, 31), {"Schornsteinfeger"}},
        {make_date(2027, 9, 1), {"Schornsteinfeger"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.ReminderStages = c.stages;
    settings.Groups = c.groups;
    EXPECT_EQ(a_year_of_notifications(), c.told);
  }
}

TEST_F(StagedNotifications, ATickSilencesTheRemainingStagesOfThatOccurrenceAndKeepsItOutOfTheCatchUp) {
  settings.ReminderStages = "geburtstage:14,7,1,0;termine:1,0;*:0";
  const auto told = a_year_of_notifications(make_date(2027, 3, 13));
  const std::map<Date, std::vector<std::string>> expected = {
      {make_date(2027, 3, 6), {"Geburtstage:", "Anna hat in 14 Tagen Geburtstag und wird 40"}},
      {make_date(2027, 3, 13), {"Geburtstage:", "Anna hat in 7 Tagen Geburtstag und wird 40"}},
      {make_date(2027, 6, 9), {"Termine:", "Zahnarzt morgen"}},
      {make_date(2027, 6, 10), {"Termine:", "Zahnarzt heute"}},
      {make_date(2027, 9, 1), {"Schornsteinfeger"}}};
  EXPECT_EQ(told, expected);
  // The tick is the occurrence's, whichever way it is found: the catch-up after the day leaves it out.
  ASSERT_EQ(ticked.size(), 1u);
  const Date after = make_date(2027, 3, 22);
  // Without ticks the birthday of 20 March is the one entry between 10 and 22 March, which proves
  // that the next result is empty because of the tick.
  EXPECT_EQ(catch_up(engine, make_date(2027, 3, 10), after, {}).entries.size(), 1u);
  EXPECT_TRUE(catch_up(engine, make_date(2027, 3, 10), after, ticked).entries.empty());
}

TEST_F(StagedNotifications, AGroupWithoutStagesFollowsTheLeadTimeOfTheDisplay) {
  settings.ReminderStages = "geburtstage:0";
  settings.NotifyWhen = static_cast<int32_t>(NotifyWhen::LeadTime);
  const auto told = a_year_of_notifications();
  // The appointment is told on each of its lead days, as the display shows it.
  for (int d = 7; d <= 10; ++d) {
    SCOPED_TRACE(d);
    ASSERT_TRUE(told.count(make_date(2027, 6, d)));
    EXPECT_EQ(told.at(make_date(2027, 6, d)).front(), "Termine:");
  }
  // The lead of 3 days starts on 7 June, so the 6th is silent. The birthday has its own stage 0,
  // so its eve is silent too.
  EXPECT_FALSE(told.count(make_date(2027, 6, 6)));
  EXPECT_FALSE(told.count(make_date(2027, 3, 19)));
}

} // namespace
} // namespace dv
