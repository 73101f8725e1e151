/*
 * Checks what a program start takes from the stored registry values, what it falls back to, and
 * what it writes back. A test stores values, calls start(), then compares the settings, the
 * engine, the returned result and the recorded prompts. The registry and the prompts live as long
 * as the test, while start() resets the settings and builds a new engine, so a later start sees
 * earlier ones through the registry alone. Tests that loop over cases rely on this: a case
 * overwrites the stored values of the one before and starts again.
 */
#include <gtest/gtest.h>

#include "core/engine/read_registry.hpp"
#include "core/settings/window_values.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

const std::string kFolder = "/home/ute/.local/share/dorvalen";

// The constructor creates the program key, so store() writes into an existing key; a first start
// without a key needs a registry of its own. The engine is declared after the settings and prompts
// handed to its constructor, and so is destroyed before them.
struct ReadRegistry : ::testing::Test {
  ReadRegistry() { registry.registry_create_key(kProgramKey, kProgramKeyClass); }

  // One program start on `today` with a fresh engine, with the switch "once" or without.
  ReadRegistryResult start(bool once = false, Date today = make_date(2024, 3, 15)) {
    // Assigns into the same object instead of replacing it, so the tests can go on reading the
    // settings member after a start. Without the reset, a value read by an earlier start could
    // pass for one read now.
    settings = Settings{};
    engine = std::make_unique<Engine>(settings, prompts);
    clock.set(make_datetime(today, 10, 30));
    Switches switches;
    switches.once = once;
    return read_registry(registry, *engine, clock, switches, kFolder);
  }
  void store(const std::string& name, RegistryValue value) {
    registry.registry_write_value(kProgramKey, name, value);
  }
  std::optional<std::string> stored_text(const std::string& name) { return read_text_value(registry, name); }

  MemoryRegistry registry;
  Settings settings;
  test::RecordingPrompts prompts;
  std::unique_ptr<Engine> engine;
  FixedClock clock{DateTime{}};
};

// Uses a local registry because the fixture's already holds the key. The second key creation
// returns false when the key exists, which proves that the start made it.
TEST_F(ReadRegistry, FirstStartCreatesTheKeyAppliesEveryDefaultAndStoresToday) {
  MemoryRegistry empty;
  settings = Settings{};
  Engine e(settings, prompts);
  clock.set(make_datetime(make_date(2024, 3, 15), 10, 30));
  const ReadRegistryResult r = read_registry(empty, e, clock, read_switches({"/no_logo"}), kFolder);

  EXPECT_FALSE(empty.registry_create_key(kProgramKey, kProgramKeyClass)); // created by the start
  EXPECT_FALSE(r.end_program);
  EXPECT_TRUE(prompts.messages.empty());

  const Settings& s = settings;
  EXPECT_EQ(s.DataFilename, kFolder + "/beispiel.dvx");
  EXPECT_EQ(s.EditorFilename, kDefaultEditor);
  EXPECT_EQ(s.TextFilename, kFolder + "/texte.dat");
  EXPECT_EQ(s.RecordColor, 0);
  EXPECT_EQ(s.BackgroundColor, 16777215);
  EXPECT_FALSE(s.SupressSpace);
  EXPECT_TRUE(s.Groups);
  // The engine keeps the date of the previous start, here the default for none, while the registry
  // already holds today's date, as the end of this test checks.
  EXPECT_EQ(e.last_start_date, "01.01.1980");

  EXPECT_EQ(s.location, kDefaultTownName);
  EXPECT_EQ(
      std::make_tuple(s.longitude_degree, s.longitude_minute, s.longitude_second, s.longitude_direction),
      std::make_tuple(12, 9, 0, std::string("O")));
  EXPECT_EQ(std::make_tuple(s.latitude_degree, s.latitude_minute, s.latitude_second, s.latitude_direction),
            std::make_tuple(48, 33, 0, std::string("N")));
  EXPECT_EQ(s.diff_to_gmt, "1");
  EXPECT_EQ(s.NN, "");

  EXPECT_EQ(s.FontName, "");
  EXPECT_EQ(s.FontSize, 0);
  EXPECT_FALSE(s.FontBold || s.FontItalic);
  EXPECT_EQ(s.WindowState, 0);
  // The flags tell a missing window position from a stored 0, which is a valid position.
  EXPECT_FALSE(s.was_maximised || s.has_left || s.has_top);
  EXPECT_EQ(s.Width, 8430);
  EXPECT_EQ(s.Height, 6180);
  EXPECT_EQ(s.Intervall, 60);
  // Times count in days and a day has 1440 minutes, so 60 minutes are 60 / 1440, about 0.0417 of a
  // day, after the clock's 10:30.
  EXPECT_DOUBLE_EQ(r.next_refresh.value, clock.now().value + 60 / 1440.0);
  EXPECT_FALSE(s.Standby || s.PlaySound || s.MissedEvents);
  EXPECT_EQ(s.SoundFile, "standard.wav");
  EXPECT_TRUE(s.Notifications);
  EXPECT_EQ(s.NotifyWhen, 1);

  EXPECT_EQ(e.data_files[1], kFolder + "/beispiel.dvx");
  EXPECT_EQ(r.editor_path, kDefaultEditor);
  RegistryValue date;
  ASSERT_TRUE(empty.registry_read_value(kProgramKey, "Date", date));
  EXPECT_EQ(date, RegistryValue{std::string("15.03.2024")});
}

TEST_F(ReadRegistry, StoredValuesWinInEitherStoredForm) {
  store("DataFilename", std::string(" /home/ute/termine.dvx \0junk"));
  store("EditorFilename", std::string("kate"));
  store("TextFilename", std::string("/home/ute/texte.dat"));
  store("RecordColor", int32_t{255});
  store("BackgroundColor", std::string("65280")); // a number stored as text reads the same
  store("Date", std::string("14.03.2024"));
  store("location", std::string("Bremen"));
  store("longitude-degree", int32_t{8});
  store("longitude-minute", std::string("48"));
  store("longitude-second", int32_t{30});
  store("longitude-direction", std::string("O"));
  store("latitude-degree", int32_t{53});
  store("latitude-minute", int32_t{5});
  store("latitude-second", int32_t{0});
  store("latitude-direction", std::string("N"));
  store("Diff to GMT", std::string("1"));
  store("NN", std::string(" 12"));
  store("FontName", std::string("DejaVu Sans"));
  store("FontSize", std::string("11.5"));
  store("Left", int32_t{1500});
  // A stored 0 must still set has_top; a check for a nonzero value would lose a window at the
  // upper edge.
  store("Top", int32_t{0});
  store("Width", int32_t{9000});
  store("Height", int32_t{7000});
  store("Intervall", int32_t{30});
  store("SoundFile", std::string("gong.wav"));
  store("PlaySound", int32_t{1});
  store("MissedEvents", std::string("1"));
  store("Standby", int32_t{1});

  const ReadRegistryResult r = start();
  const Settings& s = settings;
  EXPECT_EQ(s.DataFilename, "/home/ute/termine.dvx");
  EXPECT_EQ(engine->data_files[1], "/home/ute/termine.dvx");
  EXPECT_EQ(r.editor_path, "kate");
  EXPECT_EQ(s.TextFilename, "/home/ute/texte.dat");
  EXPECT_EQ(s.RecordColor, 255);
  EXPECT_EQ(s.BackgroundColor, 65280);
  // The old date has to be read before today's replaces it: the engine ends with 14.03.2024 and
  // the registry with 15.03.2024.
  EXPECT_EQ(engine->last_start_date, "14.03.2024");
  EXPECT_EQ(s.location, "Bremen");
  EXPECT_EQ(
      std::make_tuple(s.longitude_degree, s.longitude_minute, s.longitude_second, s.longitude_direction),
      std::make_tuple(8, 48, 30, std::string("O")));
  EXPECT_EQ(std::make_tuple(s.latitude_degree, s.latitude_minute, s.latitude_second, s.latitude_direction),
            std::make_tuple(53, 5, 0, std::string("N")));
  EXPECT_EQ(s.NN, "12");
  EXPECT_EQ(s.FontName, "DejaVu Sans");
  EXPECT_DOUBLE_EQ(s.FontSize, 11.5);
  EXPECT_TRUE(s.has_left && s.has_top);
  EXPECT_EQ(std::make_tuple(s.Left, s.Top, s.Width, s.Height), std::make_tuple(1500, 0, 9000, 7000));
  EXPECT_EQ(s.Intervall, 30);
  EXPECT_DOUBLE_EQ(r.next_refresh.value, clock.now().value + 30 / 1440.0);
  EXPECT_EQ(s.SoundFile, "gong.wav");
  EXPECT_TRUE(s.PlaySound && s.MissedEvents && s.Standby);
  EXPECT_EQ(stored_text("Date"), "15.03.2024");
  EXPECT_TRUE(prompts.messages.empty());
}

// The default place is chosen by the name alone. A stored name keeps its place, and coordinates
// missing beside it stay 0 instead of being filled from the default town, which would mix two
// places.
TEST_F(ReadRegistry, AStoredPlaceWithoutCoordinatesKeepsZeroCoordinates) {
  store("location", std::string("Bremen"));
  start();
  EXPECT_EQ(settings.location, "Bremen");
  EXPECT_EQ(std::make_tuple(settings.longitude_degree, settings.longitude_minute, settings.latitude_degree,
                            settings.latitude_minute),
            std::make_tuple(0, 0, 0, 0));
  // The three texts joined are empty just when each of them is empty.
  EXPECT_EQ(settings.longitude_direction + settings.latitude_direction + settings.diff_to_gmt, "");
}

// A name of blanks counts as empty after trimming. Stored parts of the place are then overruled
// too: longitude 8 becomes 12, direction S becomes N and the difference -5 becomes 1.
TEST_F(ReadRegistry, AnEmptyPlaceNameBringsTheWholeDefaultPlaceBack) {
  store("location", std::string("   "));
  store("longitude-degree", int32_t{8});
  store("latitude-direction", std::string("S"));
  store("Diff to GMT", std::string("-5"));
  store("NN", std::string("400"));
  start();
  EXPECT_EQ(settings.location, kDefaultTownName);
  EXPECT_EQ(settings.longitude_degree, 12);
  EXPECT_EQ(settings.latitude_direction, "N");
  EXPECT_EQ(settings.diff_to_gmt, "1");
  EXPECT_EQ(settings.NN, "400"); // the height is not part of the place
}

// The match is case-sensitive but ignores blanks around the text. Any other text leaves the
// default, which is on for Groups and off for the other three, so "True" and "1" give on for
// Groups alone.
TEST_F(ReadRegistry, OnlyTheExactTextsSwitchTheTrueFalseSettings) {
  struct Case {
    const char* stored;
    bool supress_space, groups, bold, italic;
  };
  const Case cases[] = {
      {"true", true, true, true, true},    {"false", false, false, false, false},
      {"True", false, true, false, false}, {"False", false, true, false, false},
      {" true ", true, true, true, true},  {"1", false, true, false, false},
      {"", false, true, false, false},
  };
  for (const auto& c : cases) {
    for (const char* name : {"SupressSpace", "Groups", "FontBold", "FontItalic"})
      store(name, std::string(c.stored));
    start();
    EXPECT_EQ(settings.SupressSpace, c.supress_space) << c.stored;
    EXPECT_EQ(settings.Groups, c.groups) << c.stored;
    EXPECT_EQ(settings.FontBold, c.bold) << c.stored;
    EXPECT_EQ(settings.FontItalic, c.italic) << c.stored;
  }
}

// The value is compared with 1 and not tested for nonzero, so -1 and 2 are off. A number stored as
// text follows the same rule, and the word "true" is no number and therefore off.
TEST_F(ReadRegistry, OneZeroFlagsAreOnOnlyForTheNumberOne) {
  struct Case {
    RegistryValue stored;
    bool on;
  };
  const Case cases[] = {{int32_t{1}, true},        {int32_t{-1}, false},     {int32_t{2}, false},
                        {int32_t{0}, false},       {std::string("1"), true}, {std::string("true"), false},
                        {std::string("-1"), false}};
  for (const auto& c : cases) {
    for (const char* name : {"PlaySound", "MissedEvents", "Standby"}) store(name, c.stored);
    start();
    const std::string label = value_text(c.stored);
    EXPECT_EQ(settings.PlaySound, c.on) << label;
    EXPECT_EQ(settings.MissedEvents, c.on) << label;
    EXPECT_EQ(settings.Standby, c.on) << label;
  }
}

// NotifyWhen accepts 0 to 2. A value outside, such as 3 or -1, falls back to the default 1 and is
// not clamped to the nearest limit; the switch beside it is unaffected.
TEST_F(ReadRegistry, NotificationValues) {
  struct Case {
    const char* what;
    RegistryValue notifications;
    RegistryValue when;
    bool on;
    int32_t read_when;
  };
  const Case cases[] = {
      {"off, event day", int32_t{0}, int32_t{0}, false, 0},
      {"on, lead time", int32_t{1}, int32_t{2}, true, 2},
      {"a choice out of range", int32_t{1}, int32_t{3}, true, 1},
      {"a negative choice", int32_t{1}, int32_t{-1}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store("Notifications", c.notifications);
    store("NotifyWhen", c.when);
    start();
    EXPECT_EQ(settings.Notifications, c.on);
    EXPECT_EQ(settings.NotifyWhen, c.read_when);
  }
}

// A valid list is rewritten without blanks and with its stages in falling order, so "0, 7,14 ,1"
// becomes "14,7,1,0". A text that is not a stage list, or a value stored as a number, reads as
// empty.
TEST_F(ReadRegistry, ReminderStagesAsAStageListOrNone) {
  struct Case {
    const char* what;
    RegistryValue stored;
    std::string read;
  };
  const Case cases[] = {
      {"a list, written tidy", std::string("Geburtstage: 0, 7,14 ,1; *:0"), "Geburtstage:14,7,1,0;*:0"},
      {"empty", std::string(""), ""},
      {"no stage list", std::string("geburtstage=14"), ""},
      {"a number", int32_t{3}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store("ReminderStages", c.stored);
    start();
    EXPECT_EQ(settings.ReminderStages, c.read);
  }
}

TEST_F(ReadRegistry, WindowStateTwoMarksTheWindowMaximised) {
  store("WindowState", int32_t{2});
  start();
  EXPECT_EQ(settings.WindowState, 2);
  EXPECT_TRUE(settings.was_maximised);

  // The second start shows that the mark follows the stored state and does not stay on from the
  // first.
  store("WindowState", int32_t{1});
  start();
  EXPECT_EQ(settings.WindowState, 1);
  EXPECT_FALSE(settings.was_maximised);
}

// The switch ends the start only if the stored date is today's. The first start finds yesterday's
// date, runs on and stores today, and that stored date is what ends the second.
TEST_F(ReadRegistry, StartOnceEndsOnlyASecondStartOnTheSameDay) {
  store("Date", std::string("14.03.2024"));
  EXPECT_FALSE(start(true).end_program);
  EXPECT_EQ(stored_text("Date"), "15.03.2024");

  // Stored so that a start that reads on past the date check would be noticed: the sound file
  // would then be gong.wav.
  store("SoundFile", std::string("gong.wav"));
  const ReadRegistryResult second = start(true);
  EXPECT_TRUE(second.end_program);
  EXPECT_EQ(engine->last_start_date, "15.03.2024");
  EXPECT_EQ(stored_text("Date"), "15.03.2024");
  EXPECT_EQ(settings.SoundFile, "standard.wav"); // nothing after the test is read
  EXPECT_EQ(engine->data_files[1], "");

  // The same day without the switch runs on, and so does the next day with it.
  EXPECT_FALSE(start(false).end_program);
  EXPECT_FALSE(start(true, make_date(2024, 3, 16)).end_program);
  EXPECT_EQ(stored_text("Date"), "16.03.2024");
}

// 99999999999 does not fit a 32-bit number, which makes reading RecordColor a fault. The fault
// ends its own step, so the background colour stored as 255 keeps its default, while the later
// steps, storing the date among them, still run.
TEST_F(ReadRegistry, AFaultIsReportedAndTheNextStepsStillRun) {
  store("RecordColor", std::string("99999999999"));
  store("BackgroundColor", int32_t{255});
  store("Intervall", std::string("abc")); // a text where a number belongs is 0, not a fault
  store("Standby", int32_t{1});
  start();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Fehler read_registry bitte Autor benachrichtigen");
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
  EXPECT_EQ(settings.BackgroundColor, 16777215); // same step as the fault
  EXPECT_EQ(settings.Intervall, 0);
  EXPECT_TRUE(settings.Standby);
  EXPECT_EQ(stored_text("Date"), "15.03.2024");
}

// Two values are out of range but one message appears, since the first fault leaves the step and
// the minute is not reached. No place name is stored, so the default place is then set whole, with
// its 9 minutes.
TEST_F(ReadRegistry, AFaultyCoordinateStillLeavesAPlace) {
  store("longitude-degree", std::string("1e99"));
  store("longitude-minute", std::string("99999999999"));
  start();
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(settings.location, kDefaultTownName);
  EXPECT_EQ(settings.longitude_minute, 9);
}

} // namespace
} // namespace dv

namespace dv {
namespace {

// A bare file name is joined to the data folder given to the start, and a path that names a folder
// is kept as it is.
TEST_F(ReadRegistry, AMainFileWithoutFolderLivesInTheDataFolder) {
  store("DataFilename", std::string("familie.dvx"));
  start();
  EXPECT_EQ(engine->data_files[1], kFolder + "/familie.dvx");
  EXPECT_EQ(engine->program_folder, kFolder);
  store("DataFilename", std::string("/srv/shared/team.dvx"));
  start();
  EXPECT_EQ(engine->data_files[1], "/srv/shared/team.dvx");
}

} // namespace
} // namespace dv
