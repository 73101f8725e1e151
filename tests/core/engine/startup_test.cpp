/*
 * Checks what happens around the start of the program: reading the command line, choosing the main
 * file, the window captions, the first-start check and the text of missed events. Switches are
 * read from whole arguments and then left in the engine, where each reload consults them; a file
 * handed over later overrides the one they name. The tests of missed events fill the engine's list
 * by hand and expand it without reading a file.
 */
#include <gtest/gtest.h>

#include "core/display/show_data.hpp"
#include "core/engine/startup.hpp"
#include "core/settings/switches.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

TEST(Startup, SwitchesAreWholeArguments) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    Switches expected;
  };
  const auto file = [](const char* path) {
    Switches s;
    s.file = path;
    return s;
  };
  Switches all;
  all.no_logo = all.once = all.no_events = true;
  Switches unload_five;
  unload_five.unload_seconds = 5;
  Switches unload_zero;
  unload_zero.unload_seconds = 0;
  Switches unknown;
  // Holds once as a substring, yet sets neither that switch nor the file.
  unknown.unknown_options = {"--nonce"};
  const Case cases[] = {
      {"nothing", {}, {}},
      {"with a slash", {"/no_logo", "/once", "/no_events"}, all},
      {"without one", {"no_logo", "once", "no_events"}, all},
      {"case counts",
       {"/ONCE", "No_Logo"},
       [] {
         // Switch names are case-sensitive, so /ONCE counts as a file; No_Logo would be a second
         // file and loses to the first.
         Switches s;
         s.file = "/ONCE";
         return s;
       }()},
      {"/unload= with its number", {"/unload=5"}, unload_five},
      {"/unload= reads the leading number",
       {"/unload=5.4s"},
       [] {
         Switches s;
         s.unload_seconds = 5.4;
         return s;
       }()},
      {"/unload= without a number", {"/unload="}, unload_zero},
      {"unload alone", {"unload"}, unload_zero},
      {"/file= with blanks, as the shell passes it",
       {"/file=/home/a/Meine Termine.dvx"},
       file("/home/a/Meine Termine.dvx")},
      {"/file= in quotes that reached the program", {"/file=\"/a b.dvx\""}, file("/a b.dvx")},
      {"a bare path, as a launcher's %f gives it",
       {"/home/a/Meine Termine.dvx"},
       file("/home/a/Meine Termine.dvx")},
      {"the first file named wins", {"/file=/a.dvx", "/b.dvx"}, file("/a.dvx")},
      {"a launcher without a file: /file= alone", {"/file="}, {}},
      {"a launcher without a file: %f alone", {"%f"}, {}},
      {"an empty argument", {""}, {}},
      // Before, switches were substrings of the whole line: these paths closed or steered the program.
      {"a path holding /unload= is a file", {"/file=/tmp/x/unload=1/t.dvx"}, file("/tmp/x/unload=1/t.dvx")},
      {"a folder named once", {"/home/a/once/t.dvx"}, file("/home/a/once/t.dvx")},
      {"a file named no_events", {"/file=no_events.dvx"}, file("no_events.dvx")},
      {"a word holding a switch", {"--nonce"}, unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Switches s = read_switches(c.arguments);
    // Compared field by field, so a field added to Switches needs its own line here.
    EXPECT_EQ(s.no_logo, c.expected.no_logo);
    EXPECT_EQ(s.once, c.expected.once);
    EXPECT_EQ(s.no_events, c.expected.no_events);
    EXPECT_EQ(s.unload_seconds, c.expected.unload_seconds);
    EXPECT_EQ(s.file, c.expected.file);
    EXPECT_EQ(s.unknown_options, c.expected.unknown_options);
  }
}

// A plain substring search: the wording of the help is free, but a renamed switch has to be
// changed here too.
TEST(Startup, HelpNamesEverySwitch) {
  for (const char* name : {"/no_logo", "/once", "/file=", "/no_events", "/unload=", "--version", "DATEI"})
    EXPECT_NE(command_line_help().find(name), std::string::npos) << name;
}

TEST(Startup, AHandedOverFileStaysTheMainFileOverTheOwnFileSwitch) {
  struct Case {
    const char* name;
    std::string file;
    std::string main_file;
  };
  const Case cases[] = {
      {"a name without folder lies in the program folder", "neu.dvx", "/daten/neu.dvx"},
      {"a full path is kept", "/home/a/Meine Termine.dvx", "/home/a/Meine Termine.dvx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    test::RecordingPrompts prompts;
    Engine engine(settings, prompts);
    engine.program_folder = "/daten";
    // alt.dvx is the rival: the reload would bring it back if the handed-over file did not outrank
    // the switch.
    engine.switches = read_switches({"/no_logo", "/file=alt.dvx"});
    open_handed_over_file(engine, c.file);
    EXPECT_EQ(engine.data_files[1], c.main_file);
    // Every reload applies "/file=" again, unless a file was handed over since.
    show_data(engine);
    EXPECT_EQ(engine.data_files[1], c.main_file);
  }
}

// The second argument is the tick, counted from 1, so the rest is seconds minus tick plus one: 5 -
// 5 + 1 leaves 1. A rest of 2.5 shows as 2.
TEST(Startup, AutoCloseCaptionCountsWholeSeconds) {
  EXPECT_EQ(auto_close_caption(5, 1), "Dorvalen - Automatisches Schliessen in 5 Sekunden");
  EXPECT_EQ(auto_close_caption(5, 5), "Dorvalen - Automatisches Schliessen in 1 Sekunden");
  EXPECT_EQ(auto_close_caption(1234567, 1), "Dorvalen - Automatisches Schliessen in 1234567 Sekunden");
  EXPECT_EQ(auto_close_caption(2.5, 1), "Dorvalen - Automatisches Schliessen in 2 Sekunden");
}

TEST(Startup, VersionTextsAndCheck) {
  EXPECT_EQ(main_window_caption(), "Dorvalen - Version 1.0.0 beta");
  EXPECT_EQ(version_label(), "Version 1.0.0 beta");
  EXPECT_EQ(current_version_number(), 100);
  EXPECT_TRUE(first_start_due(std::nullopt, 100));
  // The stored value is compared as a number: as text, 99 would sort after 100 and the first start
  // would not be due.
  EXPECT_TRUE(first_start_due("99", 100));
  EXPECT_FALSE(first_start_due("100", 100));
  EXPECT_FALSE(first_start_due("255", 100));
  EXPECT_FALSE(first_start_due("99999", 100));
}

TEST(Startup, MissedTextExpandsAsOnTheEventDayInDateOrder) {
  Settings settings;
  test::RecordingPrompts prompts;
  Engine engine(settings, prompts);
  const Date today = make_date(2001, 3, 10);
  engine.reference_date = today;
  engine.missed_count = 3;
  engine.missed_list[1] = {"B <days_before_event_text>\r\n", make_date(1970, 3, 8)};
  engine.missed_list[2] = {"A <years_after_date>\r\n", make_date(1961, 3, 5)};
  engine.missed_list[3] = {"C\r\n", make_date(1999, 3, 8)};
  // Each text is expanded as on its event day: B says heute on 10 March for the 8th, and A counts
  // 2001 - 1961 = 40. B and C share a day and keep their list order.
  EXPECT_EQ(missed_events_text(engine, today),
            "05.03.2001: A 40\r\n08.03.2001: B heute\r\n08.03.2001: C\r\n");
  // The expansion counts from the event day, but the engine's reference date must read as before
  // afterwards.
  EXPECT_EQ(engine.reference_date, today);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(Startup, MissedLeapDayFallsOnTheTwentyEighth) {
  Settings settings;
  test::RecordingPrompts prompts;
  Engine engine(settings, prompts);
  // The next anniversary is 29.02.2004; a year earlier there is no 29 February.
  const Date today = make_date(2004, 2, 20);
  engine.reference_date = today;
  engine.missed_count = 1;
  // The entry keeps the record's own date from 1960; the printed date is the last occurrence
  // before today.
  engine.missed_list[1] = {"Schalttag\r\n", make_date(1960, 2, 29)};
  EXPECT_EQ(missed_events_text(engine, today), "28.02.2003: Schalttag\r\n");
}

} // namespace
} // namespace dv
