/*
 * Checks which rows of a shown table become a notification, and with what title, body, urgency,
 * sound file and keys. A fixture test writes record text to a data file in a temporary folder,
 * lets show_data read it into a SortedTable as of 2 May 2023, and hands that table to
 * due_notification with a log of entries already told. Settings are changed after the engine was
 * built from them, and the next call is expected to follow the change. The rule for a single row,
 * notified_under, is checked without files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/display/show_data.hpp"
#include "core/notify/due_notification.hpp"
#include "core/strings/string_table.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

namespace fs = std::filesystem;

// A value of -1 marks a row without an event day. The day-before choice takes 0 and 1 but not 2,
// and -1 must not slip in as merely a number below 1. The lead-time choice accepts both 2 and -1.
TEST(NotifiedUnder, DaysToEventByChoice) {
  struct Case {
    const char* what;
    int days_to_event;
    NotifyWhen when;
    bool notified;
  };
  const Case cases[] = {
      {"event day, on the day", 0, NotifyWhen::EventDay, true},
      {"event day, day before", 1, NotifyWhen::EventDay, false},
      {"event day, no event day", -1, NotifyWhen::EventDay, false},
      {"day before, on the day", 0, NotifyWhen::DayBefore, true},
      {"day before, day before", 1, NotifyWhen::DayBefore, true},
      {"day before, two days before", 2, NotifyWhen::DayBefore, false},
      {"day before, no event day", -1, NotifyWhen::DayBefore, false},
      {"lead time, two days before", 2, NotifyWhen::LeadTime, true},
      {"lead time, no event day", -1, NotifyWhen::LeadTime, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SortedRow row;
    row.days_to_event = c.days_to_event;
    EXPECT_EQ(notified_under(row, c.when), c.notified);
  }
}

// 2 May 2023: Anna's birthday today, Bernd's tomorrow, the dentist in eight days, a note shown always.
const std::string kRecords = "<record>\r\n<date=02.05.1983>\r\n<active_before=14>\r\n<group=Geburtstage>\r\n"
                             "Anna wird heute 40\r\n</record>\r\n"
                             "<record>\r\n<date=03.05.1980>\r\n<active_before=14>\r\n<group=Geburtstage>\r\n"
                             "Bernd\r\nwird morgen 43\r\n</record>\r\n"
                             "<record>\r\n<date=10.05.2023>\r\n<active=once>\r\n<active_before=14>\r\n"
                             "Zahnarzt & Kontrolle\r\n</record>\r\n"
                             "<record>\r\n<active=always>\r\nMüll rausbringen\r\n</record>\r\n";

class DueNotification : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep the folders of parallel runs apart. Clearing the
    // folder first removes what an aborted run with the same id could have left.
    dir = fs::temp_directory_path() / ("dv_notify_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine.group_list = default_group_list();
    engine.program_folder = dir.string();
    // A fixed day keeps the results independent of the clock: 3 May is one day ahead and 10 May
    // eight, inside the lead of 14 the records give.
    engine.reference_date = make_date(2023, 5, 2);
    engine.data_files[1] = (dir / "main.dvx").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Replaces the data file and reads it back. The unnamed stream is destroyed at the end of its
  // statement, so the file is flushed and closed before show_data opens it. Binary mode keeps the
  // \r\n as written.
  SortedTable table(const std::string& records) {
    std::ofstream(engine.data_files[1], std::ios::binary) << records;
    return show_data(engine).table;
  }

  fs::path dir;
  Settings settings;
  test::RecordingPrompts prompts;
  // Has to stay below settings and prompts: members are initialised in order of declaration, and
  // the engine is built from both.
  Engine engine{settings, prompts};
};

// The title says "heute" as soon as one listed entry falls on the day. With Anna's already told
// only Bernd's is left, so the title turns to "demnächst" and the urgency to low. Entries without
// a group come before the group heading, and Bernd's two-line text is joined into one line.
TEST_F(DueNotification, TitleBodyAndUrgencyByChoiceAndLog) {
  struct Case {
    const char* what;
    NotifyWhen when;
    std::vector<std::string> notified_today; // entry texts already in the log for today
    bool found;
    std::string title;
    std::string body;
    Urgency urgency;
  };
  const Case cases[] = {
      {"event day only",
       NotifyWhen::EventDay,
       {},
       true,
       "Dorvalen – heute",
       "Geburtstage:\nAnna wird heute 40",
       Urgency::Normal},
      {"event day and the day before",
       NotifyWhen::DayBefore,
       {},
       true,
       "Dorvalen – heute",
       "Geburtstage:\nAnna wird heute 40\nBernd wird morgen 43",
       Urgency::Normal},
      {"from the lead time on",
       NotifyWhen::LeadTime,
       {},
       true,
       "Dorvalen – heute",
       "Müll rausbringen\nZahnarzt & Kontrolle\nGeburtstage:\nAnna wird heute 40\nBernd wird morgen 43",
       Urgency::Normal},
      {"today's entry already told",
       NotifyWhen::DayBefore,
       {"Anna wird heute 40"},
       true,
       "Dorvalen – demnächst",
       "Geburtstage:\nBernd wird morgen 43",
       Urgency::Low},
      {"all already told", NotifyWhen::EventDay, {"Anna wird heute 40"}, false, "", "", Urgency::Low},
  };
  // One table serves all cases, since only the choice and the log differ between them.
  const SortedTable rows = table(kRecords);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.NotifyWhen = static_cast<int32_t>(c.when);
    std::vector<NotifiedEntry> log;
    for (const std::string& text : c.notified_today)
      log.push_back({engine.reference_date, notified_key(text)});
    const auto n = due_notification(engine, rows, log, {}, false);
    ASSERT_EQ(n.has_value(), c.found);
    // Where nothing is due, n is empty and must not be dereferenced below.
    if (!n) continue;
    EXPECT_EQ(n->title, c.title);
    EXPECT_EQ(n->body, c.body);
    EXPECT_EQ(n->urgency, c.urgency);
  }
}

// A log entry silences its text only on the day it carries. Anna's is dated 1 May, so on 2 May
// both keys come back. The choice is left at its default, which takes in today and tomorrow here.
TEST_F(DueNotification, AnEntryToldOnAnEarlierDayIsToldAgain) {
  const SortedTable rows = table(kRecords);
  const std::vector<NotifiedEntry> log = {{engine.reference_date - 1, notified_key("Anna wird heute 40")}};
  const auto n = due_notification(engine, rows, log, {}, false);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->keys, std::vector<std::string>(
                         {notified_key("Anna wird heute 40"), notified_key("Bernd wird morgen 43")}));
}

TEST_F(DueNotification, NothingWhenSwitchedOff) {
  settings.Notifications = false;
  EXPECT_FALSE(due_notification(engine, table(kRecords), {}, {}, false));
}

// A group heading uses up one of the eight lines. Eight entries under a heading make nine, so the
// heading and seven entries stay and the eighth is counted as "1 weitere".
TEST_F(DueNotification, AtMostEightLinesThenTheCountLeftOut) {
  struct Case {
    const char* what;
    int entries;
    const char* group; // empty: no group heading
    std::string last_line;
    size_t lines; // with the count line
  };
  const Case cases[] = {
      {"eight entries fit", 8, "", "Termin 8", 8},
      {"nine entries", 9, "", "… und 1 weitere", 9},
      {"a heading takes a line", 8, "Geburtstage", "… und 1 weitere", 9},
      {"seven entries under a heading fit", 7, "Geburtstage", "Termin 7", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string records;
    for (int i = 1; i <= c.entries; ++i)
      records += "<record>\r\n<date=02.05.2023>\r\n<active=once>\r\n<group=" + std::string(c.group) +
                 ">\r\nTermin " + std::to_string(i) + "\r\n</record>\r\n";
    const auto n = due_notification(engine, table(records), {}, {}, false);
    ASSERT_TRUE(n);
    // With a single line rfind gives npos, and npos + 1 wraps to 0, so substr would return the
    // whole body.
    const size_t cut = n->body.rfind('\n');
    EXPECT_EQ(n->body.substr(cut + 1), c.last_line);
    // The body has no closing line break, so its lines are its breaks plus one.
    EXPECT_EQ(static_cast<size_t>(std::count(n->body.begin(), n->body.end(), '\n')) + 1, c.lines);
  }
}

TEST_F(DueNotification, EventSoundOnlyWhenTheProgramDoesNotPlayIt) {
  struct Case {
    const char* what;
    bool play_sound;
    bool program_plays;
    NotifyWhen when;
    std::string records;
    bool sound;
  };
  // One day ahead and within its lead of 3, so a notification does arise, but with nothing for the
  // day itself and therefore no sound.
  const std::string tomorrow = "<record>\r\n<date=03.05.1980>\r\n<active_before=3>\r\nBernd\r\n</record>\r\n";
  const Case cases[] = {
      {"event day, sound on", true, false, NotifyWhen::EventDay, kRecords, true},
      {"sound off", false, false, NotifyWhen::EventDay, kRecords, false},
      {"the program plays it", true, true, NotifyWhen::EventDay, kRecords, false},
      {"nothing on the event day", true, false, NotifyWhen::DayBefore, tomorrow, false},
  };
  settings.SoundFile = "standard.wav";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.PlaySound = c.play_sound;
    settings.NotifyWhen = static_cast<int32_t>(c.when);
    const auto n = due_notification(engine, table(c.records), {}, {}, c.program_plays);
    ASSERT_TRUE(n);
    // The bare name from the settings is expected as a path inside the program folder.
    EXPECT_EQ(n->sound_file, c.sound ? (dir / "standard.wav").string() : "");
  }
}

TEST_F(DueNotification, EnglishTitles) {
  engine.language = Language::English;
  settings.NotifyWhen = static_cast<int32_t>(NotifyWhen::LeadTime);
  const std::string tomorrow = "<record>\r\n<date=03.05.1980>\r\n<active_before=3>\r\nBernd\r\n</record>\r\n";
  const auto n = due_notification(engine, table(tomorrow), {}, {}, false);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->title, "Dorvalen – coming up");
}

} // namespace
} // namespace dv
