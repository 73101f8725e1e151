/*
 * Checks how the result of the options dialog is stored: write_options compares the Settings the
 * dialog opened with against those it closed with, writes what differs to the registry and brings
 * the autostart entry in line with the boxes. FakeAutostart plays the desktop's side, and
 * LoggingRegistry records the names in the order they are written. Other tests read the autostart
 * entry back, split its command line into arguments, and send a full set of options through
 * write_options and read_registry.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/engine/read_registry.hpp"
#include "core/settings/write_options.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

const std::string kBin = "/opt/dorvalen/bin";

// Keeps the autostart entry and the notification timer in memory, as two independent states; tests
// set and read command and timer directly.
class FakeAutostart : public AutostartEntry {
public:
  std::optional<std::string> read_command() override { return command; }
  bool write_command(const AutostartCommand& c) override {
    // Program and switches are joined unquoted, which is enough for read_autostart as long as the
    // path has no blank, as with kBin.
    command = c.program + " " + c.switches;
    return true;
  }
  bool remove_entry() override {
    const bool had = command.has_value();
    command.reset();
    return had;
  }
  bool notify_timer_enabled() override { return timer; }
  bool set_notify_timer(bool on) override {
    timer = on;
    return true;
  }
  std::optional<std::string> command;
  bool timer = false;
};

// Remembers the order of writes.
class LoggingRegistry : public MemoryRegistry {
public:
  bool registry_write_value(const std::string& subkey, const std::string& name,
                            const RegistryValue& value) override {
    written.push_back(name);
    return MemoryRegistry::registry_write_value(subkey, name, value);
  }
  std::vector<std::string> written;
};

TEST(Autostart, EntryForEveryCombinationOfTheBoxesAndItsReadBack) {
  struct Case {
    const char* name;
    // In the order autostart, once, light edition. "once" counts only together with the first box,
    // and the light box leaves no trace, so back differs from boxes wherever the light box was
    // ticked.
    AutostartChoice boxes;
    std::optional<std::string> exec;
    AutostartChoice back;
  };
  // The light edition does not exist here: its box changes nothing that is written.
  const Case cases[] = {
      {"off", {false, false, false}, std::nullopt, {false, false, false}},
      {"off, once", {false, true, false}, std::nullopt, {false, false, false}},
      {"off, light", {false, false, true}, std::nullopt, {false, false, false}},
      {"off, once, light", {false, true, true}, std::nullopt, {false, false, false}},
      {"on", {true, false, false}, "/opt/dorvalen/bin/dorvalen /no_logo", {true, false, false}},
      {"on, once", {true, true, false}, "/opt/dorvalen/bin/dorvalen /once /no_logo", {true, true, false}},
      {"on, light", {true, false, true}, "/opt/dorvalen/bin/dorvalen /no_logo", {true, false, false}},
      {"on, once, light",
       {true, true, true},
       "/opt/dorvalen/bin/dorvalen /once /no_logo",
       {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryRegistry registry;
    FakeAutostart entry;
    // An older entry of the light edition, so each case must replace or remove it, not just leave
    // it.
    entry.command = "/old/dorlight /once /no_logo";
    write_options(registry, entry, Settings{}, Settings{}, c.boxes, kBin);
    EXPECT_EQ(entry.command, c.exec);
    const AutostartChoice back = read_autostart(entry);
    EXPECT_EQ(std::tie(back.autostart, back.start_once, back.light_edition),
              std::tie(c.back.autostart, c.back.start_once, c.back.light_edition));
  }
  // A slash at the end of the folder is not doubled.
  EXPECT_EQ(autostart_command(kBin + "/", false).program, kBin + "/dorvalen");
}

TEST(Autostart, ReadingBackLooksAtWholeArguments) {
  FakeAutostart entry;
  EXPECT_FALSE(read_autostart(entry).autostart || read_autostart(entry).start_once ||
               read_autostart(entry).light_edition);
  entry.command = "/usr/bin/DORLIGHT /ONCE";
  AutostartChoice c = read_autostart(entry);
  EXPECT_TRUE(c.autostart);
  // The command still counts as autostart, but names and switches are compared with case, so
  // DORLIGHT and /ONCE are not recognised.
  EXPECT_FALSE(c.light_edition || c.start_once);
  entry.command = "\"/home/a b/dorlight\" --x /once";
  c = read_autostart(entry);
  // The quotes keep the blank inside the path, the last part of which is dorlight; the unknown --x
  // is passed over.
  EXPECT_TRUE(c.light_edition && c.start_once);
  // Folders of the program's path are no switches and no light edition.
  for (const char* command : {"/home/once/dorlight-x/dorvalen /no_logo", "\"/a/x /once\"/dorvalen",
                              "/opt/dorlight/dorvalen /nonce"}) {
    // "once" and "dorlight" turn up here only as folder names, inside a quoted path or within
    // /nonce, so a plain text search would find them wrongly.
    entry.command = command;
    c = read_autostart(entry);
    EXPECT_TRUE(c.autostart) << command;
    EXPECT_FALSE(c.light_edition || c.start_once) << command;
  }
}

TEST(Autostart, ExecLineArguments) {
  // Blanks and tabs separate arguments, however many there are. Quotes hold an argument together
  // and are dropped, "%%" stands for one "%" inside and outside quotes, and a backslash inside
  // quotes yields the character after it, here "$". An empty pair of quotes is one empty argument,
  // while an empty line has none.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {}},
      {"/usr/bin/dorvalen  /once\t/no_logo", {"/usr/bin/dorvalen", "/once", "/no_logo"}},
      {"\"/home/a b/dorvalen\" /no_logo", {"/home/a b/dorvalen", "/no_logo"}},
      {"\"/tmp/x\\$y%%z/dorvalen\" /no_logo", {"/tmp/x$y%z/dorvalen", "/no_logo"}},
      {"/tmp/50%%/dorvalen", {"/tmp/50%/dorvalen"}},
      {"\"\"", {""}},
  };
  for (const auto& [exec, arguments] : cases) EXPECT_EQ(exec_arguments(exec), arguments) << exec;
}

// Fixture with the program key in place and s filled for every option that option_values lists, so
// a test can copy s and change single fields.
struct WriteOptions : ::testing::Test {
  WriteOptions() {
    registry.registry_create_key(kProgramKey, kProgramKeyClass);
    s.DataFilename = "/home/ute/termine.dvx";
    s.EditorFilename = "kate";
    s.TextFilename = "/home/ute/texte.dat";
    s.RecordColor = 255;
    s.BackgroundColor = 65535;
    s.SupressSpace = true;
    s.Groups = false;
    s.location = "Bremen";
    s.latitude_degree = 53;
    s.latitude_minute = 5;
    s.latitude_second = 0;
    s.latitude_direction = "N";
    s.longitude_degree = 8;
    s.longitude_minute = 48;
    s.longitude_second = 30;
    s.longitude_direction = "O";
    s.diff_to_gmt = "1";
    s.NN = " 12";
    s.FontName = "DejaVu Sans";
    s.FontSize = 12.5;
    s.FontItalic = true;
    s.FontBold = false;
    s.PlaySound = true;
    s.SoundFile = "gong.wav";
    s.MissedEvents = false;
    s.Intervall = 30;
    s.Standby = true;
    s.Notifications = false;
    s.NotifyWhen = 2;
    s.ReminderStages = "geburtstage:14,7,1,0;*:0";
    s.CalendarRepeats = false;
    s.Feb29InCommonYears = Feb29Day::February28;
    s.CalendarUrl = "https://cal.example.org/ute/geburtstage/";
    s.CalendarUser = "ute";
    s.CalendarPublish = true;
    s.ContactsSync = true;
    s.ContactsSource = "/home/ute/.contacts/privat";
    s.ContactsUser = "ute";
    s.ContactsFile = "kontakte.dvx";
    s.ContactsLead = "7";
    s.ContactsColor = 32768;
  }
  RegistryValue stored(const std::string& name) {
    RegistryValue v;
    EXPECT_TRUE(registry.registry_read_value(kProgramKey, name, v)) << name;
    return v;
  }
  LoggingRegistry registry;
  FakeAutostart autostart;
  Settings s;
};

TEST_F(WriteOptions, EveryOptionInItsOrderAndForm) {
  std::vector<std::string> names;
  std::map<std::string, RegistryValue> values;
  for (const OptionValue& v : option_values(s)) {
    names.push_back(v.name);
    values[v.name] = v.value;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"DataFilename",     "EditorFilename",
                                             "RecordColor",      "BackgroundColor",
                                             "TextFilename",     "SupressSpace",
                                             "Groups",           "location",
                                             "latitude-degree",  "latitude-minute",
                                             "latitude-second",  "latitude-direction",
                                             "longitude-degree", "longitude-minute",
                                             "longitude-second", "longitude-direction",
                                             "Diff to GMT",      "NN",
                                             "FontName",         "FontSize",
                                             "FontItalic",       "FontBold",
                                             "PlaySound",        "SoundFile",
                                             "MissedEvents",     "Intervall",
                                             "Standby",          "Notifications",
                                             "NotifyWhen",       "ReminderStages",
                                             "CalendarRepeats",  "Feb29InCommonYears",
                                             "CalendarUrl",      "CalendarUser",
                                             "CalendarPublish",  "ContactsSync",
                                             "ContactsSource",   "ContactsUser",
                                             "ContactsFile",     "ContactsLead",
                                             "ContactsColor"}));
  EXPECT_EQ(values["RecordColor"], RegistryValue{int32_t{255}});
  // Booleans have two stored forms: SupressSpace, Groups and the two font flags are the texts
  // "true" and "false", the others checked here are the numbers 1 and 0.
  EXPECT_EQ(values["SupressSpace"], RegistryValue{std::string("true")});
  EXPECT_EQ(values["Groups"], RegistryValue{std::string("false")});
  EXPECT_EQ(values["latitude-degree"], RegistryValue{int32_t{53}});
  EXPECT_EQ(values["Diff to GMT"], RegistryValue{std::string("1")});
  EXPECT_EQ(values["NN"], RegistryValue{std::string(" 12")});
  EXPECT_EQ(values["FontSize"], RegistryValue{int32_t{12}}); // halves to even
  EXPECT_EQ(values["FontItalic"], RegistryValue{std::string("true")});
  EXPECT_EQ(values["FontBold"], RegistryValue{std::string("false")});
  EXPECT_EQ(values["PlaySound"], RegistryValue{int32_t{1}});
  EXPECT_EQ(values["MissedEvents"], RegistryValue{int32_t{0}});
  EXPECT_EQ(values["Standby"], RegistryValue{int32_t{1}});
  EXPECT_EQ(values["Notifications"], RegistryValue{int32_t{0}});
  EXPECT_EQ(values["NotifyWhen"], RegistryValue{int32_t{2}});
  EXPECT_EQ(values["ReminderStages"], RegistryValue{std::string("geburtstage:14,7,1,0;*:0")});
  EXPECT_EQ(values["CalendarRepeats"], RegistryValue{int32_t{0}});
  // The enum is stored by its number; February28 is 1.
  EXPECT_EQ(values["Feb29InCommonYears"], RegistryValue{int32_t{1}});
  EXPECT_EQ(values["CalendarUrl"], RegistryValue{std::string("https://cal.example.org/ute/geburtstage/")});
  EXPECT_EQ(values["CalendarUser"], RegistryValue{std::string("ute")});
  EXPECT_EQ(values["CalendarPublish"], RegistryValue{int32_t{1}});
  EXPECT_EQ(values["ContactsSync"], RegistryValue{int32_t{1}});
  EXPECT_EQ(values["ContactsSource"], RegistryValue{std::string("/home/ute/.contacts/privat")});
  EXPECT_EQ(values["ContactsFile"], RegistryValue{std::string("kontakte.dvx")});
  EXPECT_EQ(values["ContactsLead"], RegistryValue{std::string("7")});
  EXPECT_EQ(values["ContactsColor"], RegistryValue{int32_t{32768}});
}

TEST_F(WriteOptions, OnlyWhatChangedInTheDialogIsWrittenInItsOrder) {
  Settings changed = s;
  changed.Intervall = 45;
  changed.RecordColor = 0;
  changed.FontBold = true;
  // Stored meanwhile by another program, untouched in the dialog.
  registry.registry_write_value(kProgramKey, "DataFilename", std::string("/home/ute/neu.dvx"));
  // Drops the name that the write just above has logged.
  registry.written.clear();
  EXPECT_TRUE(write_options(registry, autostart, s, changed, {}, kBin));
  // RecordColor comes first although Intervall was changed first: the order is that of
  // option_values, not of the changes.
  EXPECT_EQ(registry.written, (std::vector<std::string>{"RecordColor", "FontBold", "Intervall"}));
  EXPECT_EQ(stored("Intervall"), RegistryValue{int32_t{45}});
  EXPECT_EQ(stored("FontBold"), RegistryValue{std::string("true")});
  // s and changed agree on DataFilename, so it was not written and the other program's value
  // survives. Writing all options would have put the old path back.
  EXPECT_EQ(stored("DataFilename"), RegistryValue{std::string("/home/ute/neu.dvx")});

  registry.written.clear();
  EXPECT_TRUE(write_options(registry, autostart, changed, changed, {}, kBin));
  EXPECT_TRUE(registry.written.empty());

  // Another place: its name, coordinates and time zone, also those equal to the old place's.
  Settings moved = changed;
  moved.location = "Bremerhaven";
  moved.latitude_minute = 33;
  registry.written.clear();
  // Only the name and one minute differ, yet the ten values of a place go out together. Written
  // singly, they could mix with parts of another place that was stored in the meantime.
  EXPECT_TRUE(write_options(registry, autostart, changed, moved, {}, kBin));
  EXPECT_EQ(registry.written,
            (std::vector<std::string>{"location", "latitude-degree", "latitude-minute", "latitude-second",
                                      "latitude-direction", "longitude-degree", "longitude-minute",
                                      "longitude-second", "longitude-direction", "Diff to GMT"}));
}

TEST_F(WriteOptions, ATextAsTheWindowShowedItIsNoChange) {
  const std::string shown_as = "\xEF\xBF\xBD"; // U+FFFD
  struct Case {
    const char* what;
    std::string stored, from_window;
    bool written;
  } cases[] = {
      {"a byte of another encoding", "K\xF6ln", "K" + shown_as + "ln", false},
      {"a run of them, shown once each", "\xE4\xF6x", shown_as + shown_as + "x", false},
      {"changed beside it", "K\xF6ln", "K" + shown_as + "lner", true},
      {"a real change", "K\xF6ln", "Köln", true},
      {"U+FFFD typed in a valid text", "Koln", "K" + shown_as + "ln", true},
  };
  // The old text is compared in the form the window shows, where each byte that is not valid UTF-8
  // has become U+FFFD. "K\xF6ln" thus equals its shown form and its bytes stay as stored; "Koln"
  // has no such byte, so a U+FFFD there is a change.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings before = s;
    before.EditorFilename = c.stored;
    Settings after = before;
    after.EditorFilename = c.from_window;
    registry.written.clear();
    write_options(registry, autostart, before, after, {}, kBin);
    EXPECT_EQ(!registry.written.empty(), c.written);
  }
}

TEST_F(WriteOptions, AFailedWriteIsReported) {
  // Stores nothing and reports failure for a single name, enough to see whether one failed write
  // reaches the caller.
  class Refusing : public MemoryRegistry {
    bool registry_write_value(const std::string&, const std::string& name, const RegistryValue&) override {
      return name != "FontBold";
    }
  } refusing;
  Settings changed = s;
  changed.FontBold = true;
  changed.Intervall = 45;
  EXPECT_FALSE(write_options(refusing, autostart, s, changed, {}, kBin));
  // Now FontBold is no longer a change, so it is not tried and the same registry gives success.
  changed.FontBold = s.FontBold;
  EXPECT_TRUE(write_options(refusing, autostart, s, changed, {}, kBin));
}

TEST_F(WriteOptions, AutostartOffRemovesOnlyTheEntry) {
  // The first call starts from default Settings, so the options that differ from them are stored
  // along with the entry.
  write_options(registry, autostart, Settings{}, s, {true, false, true}, kBin);
  EXPECT_EQ(autostart.command, "/opt/dorvalen/bin/dorvalen /no_logo");
  // Once and light stay ticked, but the first box decides: the entry goes.
  write_options(registry, autostart, s, s, {false, true, true}, kBin);
  EXPECT_FALSE(autostart.command);
  EXPECT_EQ(stored("DataFilename"), RegistryValue{std::string("/home/ute/termine.dvx")});
}

TEST_F(WriteOptions, TheThreeAutostartStates) {
  struct Case {
    const char* what;
    AutostartChoice choice;
    std::optional<std::string> command;
    bool timer;
  };
  // The fourth box is notification_only: it sets the timer instead of a command, and does nothing
  // while the first box is off.
  const Case cases[] = {
      {"the program", {true, false, false, false}, "/opt/dorvalen/bin/dorvalen /no_logo", false},
      {"notification only", {true, false, false, true}, std::nullopt, true},
      {"off", {false, false, false, false}, std::nullopt, false},
      {"off, notification only ticked", {false, false, false, true}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // From each of the other states.
    for (const AutostartChoice& before : {AutostartChoice{true}, AutostartChoice{true, false, false, true}}) {
      // The starting state leaves either a command or the timer behind, and the second call has to
      // clear what its choice does not want.
      write_options(registry, autostart, s, s, before, kBin);
      write_options(registry, autostart, s, s, c.choice, kBin);
      EXPECT_EQ(autostart.command, c.command);
      EXPECT_EQ(autostart.timer, c.timer);
      const AutostartChoice read = read_autostart(autostart);
      // A running timer alone reads back as autostart too, otherwise the first box would open
      // unticked.
      EXPECT_EQ(read.autostart, c.command || c.timer);
      EXPECT_EQ(read.notification_only, c.timer);
    }
  }
}

TEST_F(WriteOptions, WhatIsWrittenIsReadBackAtTheNextStart) {
  test::RecordingPrompts prompts;
  FixedClock clock(make_datetime(make_date(2024, 3, 15), 8, 0));
  // The dialog opens on what this start read, the defaults of an empty store.
  Settings opened_with;
  // The Engine fills the Settings it was given, so opened_with holds the read values after
  // read_registry.
  Engine first(opened_with, prompts);
  read_registry(registry, first, clock, {}, "/data");
  // opened_with has to be what the reader gives for an empty store. An option in s that equals its
  // default is not written, and the second read then finds it through the same default.
  EXPECT_TRUE(write_options(registry, autostart, opened_with, s, {}, kBin));
  Settings back;
  Engine engine(back, prompts);
  read_registry(registry, engine, clock, {}, "/data");
  EXPECT_EQ(std::tie(back.DataFilename, back.EditorFilename, back.TextFilename, back.location,
                     back.latitude_direction, back.longitude_direction, back.diff_to_gmt, back.FontName,
                     back.SoundFile),
            std::tie(s.DataFilename, s.EditorFilename, s.TextFilename, s.location, s.latitude_direction,
                     s.longitude_direction, s.diff_to_gmt, s.FontName, s.SoundFile));
  EXPECT_EQ(std::tie(back.RecordColor, back.BackgroundColor, back.latitude_degree, back.latitude_minute,
                     back.latitude_second, back.longitude_degree, back.longitude_minute,
                     back.longitude_second, back.Intervall),
            std::tie(s.RecordColor, s.BackgroundColor, s.latitude_degree, s.latitude_minute,
                     s.latitude_second, s.longitude_degree, s.longitude_minute, s.longitude_second,
                     s.Intervall));
  EXPECT_EQ(
      std::tie(back.SupressSpace, back.Groups, back.FontItalic, back.FontBold, back.PlaySound,
               back.MissedEvents, back.Standby),
      std::tie(s.SupressSpace, s.Groups, s.FontItalic, s.FontBold, s.PlaySound, s.MissedEvents, s.Standby));
  EXPECT_EQ(back.Feb29InCommonYears, Feb29Day::February28);
  EXPECT_EQ(std::tie(back.CalendarUrl, back.CalendarUser, back.CalendarPublish),
            std::tie(s.CalendarUrl, s.CalendarUser, s.CalendarPublish));
  // The blank of " 12" is gone and 12.5 has become 12, so these two do not come back as they went
  // in.
  EXPECT_EQ(back.NN, "12");
  EXPECT_EQ(back.FontSize, 12);
  // Values the program wrote itself must not raise a message when read.
  EXPECT_TRUE(prompts.messages.empty());
}

} // namespace
} // namespace dv
