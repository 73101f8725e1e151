/*
 * Pins down how start switches are read from one flat command line and what the engine does with
 * them. The argument list is first joined into that line, with quotes put back around a file name
 * that has blanks, and the file switch is then read from it, so the two helpers must agree on
 * quoting. A file handed over later has to survive the reload in show_data. The other cases fix
 * captions, the unload time, the version check and the missed-events text, which works on an
 * Engine filled by hand.
 */
#include <gtest/gtest.h>

#include "core/display/show_data.hpp"
#include "core/engine/startup.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

TEST(Startup, FileSwitchReadsUpToTheNextBlank) {
  EXPECT_EQ(file_switch_value("/file=C:\\daten\\test.dvx"), "C:\\daten\\test.dvx");
  EXPECT_EQ(file_switch_value("/once /file=/home/u/test.dvx /no_logo"), "/home/u/test.dvx");
  // An empty value is still a value: the result holds an empty string, while a switch in capitals
  // gives no result at all.
  EXPECT_EQ(file_switch_value("/file="), "");
  EXPECT_FALSE(file_switch_value("/FILE=x.dvx"));
}

TEST(Startup, FileSwitchInQuotesKeepsItsBlanks) {
  EXPECT_EQ(file_switch_value("/file=\"/home/a/Meine Termine.dvx\" /no_logo"), "/home/a/Meine Termine.dvx");
  // Without a closing quote the value runs to the end of the line, blanks included.
  EXPECT_EQ(file_switch_value("/file=\"/home/a/Meine Termine.dvx"), "/home/a/Meine Termine.dvx");
  // An unquoted blank ends the value, which is why joined_command_line has to add the quotes.
  EXPECT_EQ(file_switch_value("/file=/home/a/Meine Termine.dvx"), "/home/a/Meine");
}

TEST(Startup, JoinedCommandLineQuotesAFileWithBlanks) {
  // What the shell passes for /file="/home/a/Meine Termine.dvx": the quotes are gone.
  const std::string line = joined_command_line({"/no_logo", "/file=/home/a/Meine Termine.dvx", "/once"});
  EXPECT_EQ(line, "/no_logo /file=\"/home/a/Meine Termine.dvx\" /once");
  EXPECT_EQ(file_switch_value(line), "/home/a/Meine Termine.dvx");
  EXPECT_EQ(joined_command_line({"/file=/a/b.dvx", "/unload=5"}), "/file=/a/b.dvx /unload=5");
  // An argument that already carries quotes is passed on unchanged, not quoted a second time.
  EXPECT_EQ(joined_command_line({"/file=\"/a b.dvx\""}), "/file=\"/a b.dvx\"");
  EXPECT_EQ(joined_command_line({}), "");
}

TEST(Startup, JoinedCommandLineLeavesOutAnEmptyFileSwitch) {
  // A menu start through the desktop entry's "/file=%f" passes "/file=" alone.
  EXPECT_EQ(joined_command_line({"/file="}), "");
  // The dropped switch takes its separator with it, so one blank stays between its neighbours.
  EXPECT_EQ(joined_command_line({"/no_logo", "/file=", "/once"}), "/no_logo /once");
  EXPECT_FALSE(file_switch_value(joined_command_line({"/file="})));
  EXPECT_EQ(joined_command_line({"/file=\"\""}), "/file=\"\"");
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
    // The command line names another file on purpose: the check after show_data fails if the
    // reload puts alt.dvx back into slot 1.
    engine.command_line = "/no_logo /file=alt.dvx";
    open_handed_over_file(engine, c.file);
    EXPECT_EQ(engine.data_files[1], c.main_file);
    // Every reload applies "/file=" again, unless a file was handed over since.
    show_data(engine);
    EXPECT_EQ(engine.data_files[1], c.main_file);
  }
}

TEST(Startup, AutoCloseCaptionCountsWholeSeconds) {
  EXPECT_EQ(auto_close_caption(5, 1), "Dorvalen - Automatisches Schliessen in 5 Sekunden");
  // The figures fit the total minus the second argument plus 1, with the fraction cut off: 5 - 5 +
  // 1 = 1, and 2.5 - 1 + 1 = 2.5 becomes 2.
  EXPECT_EQ(auto_close_caption(5, 5), "Dorvalen - Automatisches Schliessen in 1 Sekunden");
  EXPECT_EQ(auto_close_caption(1234567, 1), "Dorvalen - Automatisches Schliessen in 1234567 Sekunden");
  EXPECT_EQ(auto_close_caption(2.5, 1), "Dorvalen - Automatisches Schliessen in 2 Sekunden");
}

TEST(Startup, SwitchesAreCaseSensitiveSubstrings) {
  EXPECT_TRUE(has_switch("/no_logo /once", "once"));
  EXPECT_TRUE(has_switch("xno_eventsx", "no_events"));
  EXPECT_FALSE(has_switch("/ONCE", "once"));
}

TEST(Startup, UnloadSeconds) {
  EXPECT_FALSE(unload_seconds("/no_logo"));
  EXPECT_EQ(unload_seconds("/unload=10"), 10.0);
  EXPECT_EQ(unload_seconds("/unload=2.5s /no_logo"), 2.5);
  // A switch without a number still counts as present and gives 0, whereas a line without the word
  // gives no value.
  EXPECT_EQ(unload_seconds("/unload="), 0.0);
  EXPECT_EQ(unload_seconds("unload"), 0.0);
}

TEST(Startup, VersionTextsAndCheck) {
  EXPECT_EQ(main_window_caption(), "Dorvalen - Version 1.0.0 beta");
  EXPECT_EQ(version_label(), "Version 1.0.0 beta");
  EXPECT_EQ(current_version_number(), 100);
  EXPECT_TRUE(first_start_due(std::nullopt, 100));
  // The stored text must be compared as a number: as text, "99" would sort after "100" and the
  // first start would not be due.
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
  // Entries count from 1 and are filled out of date order here. The result puts 5 March first and
  // keeps B before C, which share 8 March. A shows 40 because 2001 - 1961 = 40.
  engine.missed_list[1] = {"B <days_before_event_text>\r\n", make_date(1970, 3, 8)};
  engine.missed_list[2] = {"A <years_after_date>\r\n", make_date(1961, 3, 5)};
  engine.missed_list[3] = {"C\r\n", make_date(1999, 3, 8)};
  EXPECT_EQ(missed_events_text(engine, today),
            "05.03.2001: A 40\r\n08.03.2001: B heute\r\n08.03.2001: C\r\n");
  // Texts are worded as on their event day, yet the engine's own date must be unchanged
  // afterwards, or later day counts would start from the wrong day.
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
  engine.missed_list[1] = {"Schalttag\r\n", make_date(1960, 2, 29)};
  // With Settings left at its defaults the missing day becomes 28 February, not 1 March.
  EXPECT_EQ(missed_events_text(engine, today), "28.02.2003: Schalttag\r\n");
}

} // namespace
} // namespace dv
