/*
 * Checks SettingsFileRegistry, which keeps registry keys and values in a text file that people
 * edit and several processes write at once. Besides the kinds of values and the handling of names,
 * the tests cover what a rewrite leaves untouched, writers at work together, and the message after
 * a failed save. Each test has its own temporary directory, and fresh instances on the same path
 * stand for other programs or later starts. Options are stored with the settings as they were
 * opened beside the present ones, so that values changed elsewhere survive.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "core/engine/read_registry.hpp"
#include "core/settings/write_options.hpp"
#include "platform/settings_file_registry.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

// The folder below the temporary directory is missing at first. Creating a key makes it; tests
// that write the file by hand call mkpath before write_file.
struct SettingsFileStore : ::testing::Test {
  QString path() const { return dir.path() + "/dorvalen/dorvalen.conf"; }
  QString file_text() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  void write_file(const QByteArray& content) const {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  // The raw bytes, for content that is not UTF-8: decoding as in file_text would replace the
  // invalid bytes and hide a difference.
  QByteArray file_bytes() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static RegistryValue read(Registry& r, const std::string& name) {
    // No test expects -999, so a failed read cannot look like a stored value.
    RegistryValue v = int32_t{-999};
    EXPECT_TRUE(r.registry_read_value(kProgramKey, name, v)) << name;
    return v;
  }
  QTemporaryDir dir;
};

TEST_F(SettingsFileStore, NumbersAndTextsKeepTheirKindAcrossInstances) {
  {
    // This instance is gone before the next one opens the file, so the values below come from the
    // disk.
    SettingsFileRegistry r(path());
    EXPECT_FALSE(r.registry_write_value(kProgramKey, "Intervall", int32_t{60})); // no key yet
    EXPECT_TRUE(r.registry_create_key(kProgramKey, kProgramKeyClass));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "Intervall", int32_t{60}));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "Standby", int32_t{-1}));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "DaysBefore", std::string("21")));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "SelectedText", std::string(" 2")));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "Diff to GMT", std::string("1")));
    // One value with umlauts, quotes, a backslash and a line break, which the file has to hold in
    // a single entry.
    EXPECT_TRUE(
        r.registry_write_value(kProgramKey, "location", std::string("Großenhain \"Süd\" C:\\x\nzwei")));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "FontName", std::string("")));
  }
  SettingsFileRegistry r(path());
  EXPECT_FALSE(r.registry_create_key(kProgramKey, kProgramKeyClass));
  EXPECT_EQ(read(r, "Intervall"), RegistryValue{int32_t{60}});
  EXPECT_EQ(read(r, "Standby"), RegistryValue{int32_t{-1}});
  EXPECT_EQ(read(r, "DaysBefore"), RegistryValue{std::string("21")});
  EXPECT_EQ(read(r, "SelectedText"), RegistryValue{std::string(" 2")});
  EXPECT_EQ(read(r, "Diff to GMT"), RegistryValue{std::string("1")});
  EXPECT_EQ(read(r, "location"), RegistryValue{std::string("Großenhain \"Süd\" C:\\x\nzwei")});
  EXPECT_EQ(read(r, "FontName"), RegistryValue{std::string("")});

  const QString text = file_text();
  EXPECT_TRUE(text.contains("[Software\\Vivozederuzi]\n")) << text.toStdString();
  // A bare 60 is read back as a number and a quoted "21" as a text; without the quotes the two
  // kinds could not be told apart.
  EXPECT_TRUE(text.contains("\nIntervall=60\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\nDaysBefore=\"21\"\n")) << text.toStdString();
}

TEST_F(SettingsFileStore, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
  {
    SettingsFileRegistry r(path());
    r.registry_create_key(kProgramKey, kProgramKeyClass);
    r.registry_write_value(kProgramKey, "Intervall", int32_t{60});
    EXPECT_TRUE(r.registry_write_value("SOFTWARE\\vivozederuzi", "INTERVALL", int32_t{30}));
    EXPECT_EQ(read(r, "intervall"), RegistryValue{int32_t{30}});
  }
  // Looking for "ntervall" without regard to case finds either spelling, so 1 rules out a second
  // entry beside the first.
  EXPECT_EQ(file_text().count("ntervall", Qt::CaseInsensitive), 1);
  EXPECT_TRUE(file_text().contains("Intervall=30"));

  SettingsFileRegistry r(path());
  // A failed read must leave the variable as it was, so it starts with a value that was never
  // stored.
  RegistryValue v = int32_t{7};
  EXPECT_TRUE(r.registry_delete_value(kProgramKey, "INTERVALL"));
  EXPECT_FALSE(r.registry_delete_value(kProgramKey, "Intervall"));
  EXPECT_FALSE(r.registry_read_value(kProgramKey, "Intervall", v));
  EXPECT_EQ(v, RegistryValue{int32_t{7}});
  EXPECT_FALSE(r.registry_create_key(kProgramKey, kProgramKeyClass)); // the key outlives its values
}

TEST_F(SettingsFileStore, NamesTheFileCannotHoldAreRefused) {
  SettingsFileRegistry r(path());
  r.registry_create_key(kProgramKey, kProgramKeyClass);
  RegistryValue v;
  // A slash or backslash separates keys, an equals sign ends a name, and "@class" is the entry in
  // which the file notes the class of a key.
  for (const char* name : {"a/b", "a\\b", "a=b", "@class", " Left", ""}) {
    EXPECT_FALSE(r.registry_write_value(kProgramKey, name, int32_t{1})) << name;
    EXPECT_FALSE(r.registry_read_value(kProgramKey, name, v)) << name;
  }
}

TEST_F(SettingsFileStore, AHandEditedFileIsReadTolerantly) {
  QDir().mkpath(dir.path() + "/dorvalen");
  // Spaces around the equals sign, an unquoted text and a line without an equals sign are all
  // things a person may leave in the file.
  write_file("; edited by hand\r\n"
             "[Software\\Vivozederuzi]\r\n"
             "Intervall = 45\r\n"
             "Date=15.03.2024\r\n"
             "Groups=\"false\"\r\n"
             "Width=99999999999\r\n"
             "no value here\r\n");
  SettingsFileRegistry r(path());
  EXPECT_EQ(read(r, "Intervall"), RegistryValue{int32_t{45}});
  EXPECT_EQ(read(r, "Date"), RegistryValue{std::string("15.03.2024")});
  EXPECT_EQ(read(r, "Groups"), RegistryValue{std::string("false")});
  // The digits exceed the int32_t range, which ends at 2147483647, so they are kept as a text.
  EXPECT_EQ(read(r, "Width"), RegistryValue{std::string("99999999999")});
  // The header written by hand is enough for the key to exist, even without an "@class" line.
  EXPECT_FALSE(r.registry_create_key(kProgramKey, kProgramKeyClass));
  EXPECT_TRUE(r.registry_write_value(kProgramKey, "Standby", int32_t{1}));
}

TEST_F(SettingsFileStore, ARewriteKeepsTheLinesWrittenByHand) {
  QDir().mkpath(dir.path() + "/dorvalen");
  // \xF6 is an o umlaut in Latin-1 and invalid as UTF-8 here. The escape ends before the "l",
  // which is not a hexadecimal digit.
  const QByteArray hand = "; meine Einstellungen\r\n"
                          "[Software\\Vivozederuzi]\r\n"
                          "# alter Ort: Bremen\r\n"
                          "location=\"K\xF6ln\"\r\n" // not UTF-8
                          "Intervall = 45\r\n";
  write_file(hand);
  SettingsFileRegistry r(path());
  // The byte comes back as it stands in the file, neither converted nor replaced.
  EXPECT_EQ(read(r, "location"), RegistryValue{std::string("K\xF6ln")});
  EXPECT_TRUE(r.registry_write_value(kProgramKey, "Intervall", int32_t{30}));
  EXPECT_TRUE(r.registry_write_value(kProgramKey, "Date", std::string("04.01.2027")));
  // The changed line loses the spaces around its equals sign but keeps its place and its \r\n. The
  // new entry goes to the end, quoted as a text and closed by a plain \n. Every other byte is the
  // same as before.
  EXPECT_EQ(file_bytes(), "; meine Einstellungen\r\n"
                          "[Software\\Vivozederuzi]\r\n"
                          "# alter Ort: Bremen\r\n"
                          "location=\"K\xF6ln\"\r\n"
                          "Intervall=30\r\n"
                          "Date=\"04.01.2027\"\n");
  // A value stored as it stands leaves the file alone.
  const auto inode = [this] {
    // A file put in place of another that still exists has a different inode number, so an equal
    // number shows that no replacement took place.
    struct stat st {};
    ::stat(QFile::encodeName(path()).constData(), &st);
    return st.st_ino;
  };
  const auto before = inode();
  // The spelling differs from the stored "Intervall", yet the value counts as unchanged.
  EXPECT_TRUE(r.registry_write_value(kProgramKey, "intervall", int32_t{30}));
  EXPECT_EQ(inode(), before);
}

// The window read its settings at start; the command line stores another start file meanwhile;
// then the window's options are stored.
TEST_F(SettingsFileStore, TwoProgramsAtOnceKeepEachOthersValues) {
  test::RecordingPrompts prompts;
  FixedClock clock(make_datetime(make_date(2024, 3, 15), 8, 0));
  SettingsFileRegistry window(path());
  Settings settings;
  Engine engine(settings, prompts);
  read_registry(window, engine, clock, {}, "/data");
  // The state at opening, from which write_options can tell what the user has changed since: here
  // Intervall alone.
  const Settings opened_with = settings;

  SettingsFileRegistry command_line(path());
  // From here on the window's own settings hold an outdated DataFilename, and storing it again
  // would undo this write.
  ASSERT_TRUE(write_text_value(command_line, "DataFilename", "/home/ute/neu.dvx"));

  settings.Intervall = 15;
  class NoAutostart : public AutostartEntry {
    std::optional<std::string> read_command() override { return std::nullopt; }
    bool write_command(const AutostartCommand&) override { return true; }
    bool remove_entry() override { return false; }
    bool notify_timer_enabled() override { return false; }
    bool set_notify_timer(bool) override { return true; }
  } autostart;
  EXPECT_TRUE(write_options(window, autostart, opened_with, settings, {}, "/usr/bin"));
  // A third instance reads what is in the file, not what either of the two writers remembers.
  SettingsFileRegistry later(path());
  EXPECT_EQ(read(later, "DataFilename"), RegistryValue{std::string("/home/ute/neu.dvx")});
  EXPECT_EQ(read(later, "Intervall"), RegistryValue{int32_t{15}});
}

TEST_F(SettingsFileStore, ProgramsStoringAtOnceEachKeepTheirValue) {
  {
    SettingsFileRegistry r(path());
    // The key is made before the fork, since a write without it fails.
    ASSERT_TRUE(r.registry_create_key(kProgramKey, kProgramKeyClass));
  }
  // 8 processes with 25 writes each make 200 rewrites of one file. Each process has a name of its
  // own, so a value is lost if one of them writes back a state it read before another's write.
  constexpr int kPrograms = 8, kWrites = 25;
  std::vector<pid_t> children;
  for (int p = 0; p < kPrograms; ++p) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which runs no destructors: otherwise its copy of the fixture
    // would remove the directory that the others still use.
    if (child == 0) {
      // Opened after the fork, so the processes share no instance, as separate programs would not.
      SettingsFileRegistry r(path());
      // The write stands before the && in the loop, so a failure is remembered and the remaining
      // writes still run.
      bool all = true;
      for (int n = 1; n <= kWrites; ++n)
        all = r.registry_write_value(kProgramKey, "Wert" + std::to_string(p), int32_t{n}) && all;
      ::_exit(all ? 0 : 1);
    }
    children.push_back(child);
  }
  // All children must have ended before the values are read; an exit code of 0 says that none of a
  // child's writes failed.
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  // Each process counts from 1 to 25, so 25 is the last value it stored.
  SettingsFileRegistry r(path());
  for (int p = 0; p < kPrograms; ++p)
    EXPECT_EQ(read(r, "Wert" + std::to_string(p)), RegistryValue{int32_t{kWrites}}) << p;
}

TEST_F(SettingsFileStore, WhatCannotBeSavedIsReportedNamingTheFile) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    bool needs_other_user; // root may write anywhere: the write runs as another user then
    const char* reason;
  } cases[] = {
      {"the settings file is a folder", [this] { QDir().mkpath(path()); }, false, "ist ein Ordner"},
      {"its folder is read-only",
       [this] {
         // The order matters: the file has to be written before its folder loses write permission.
         // The file itself stays writable at 0666, so it is the folder at 0555 that makes the save
         // fail. The temporary directory is opened to 0755 because the other user has to pass
         // through it.
         QDir().mkpath(dir.path() + "/dorvalen");
         write_file("[Software\\Vivozederuzi]\n@class=\"Vivozederuzi\"\n");
         ::chmod(QFile::encodeName(path()).constData(), 0666);
         ::chmod(QFile::encodeName(dir.path() + "/dorvalen").constData(), 0555);
         ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
       },
       true, ""},
  };
  // Each round ends by giving the folder 0755 again, so that the next round and the fixture can
  // remove what is in it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(dir.path() + "/dorvalen").removeRecursively();
    c.prepare();
    // Gives a bool and makes no test assertion, because it may run in a child process that can
    // report back only through its exit code.
    const auto attempt = [&] {
      SettingsFileRegistry r(path());
      // The result is not looked at: in the read-only case the key already exists, in the other it
      // cannot be created.
      r.registry_create_key(kProgramKey, kProgramKeyClass);
      const bool written = write_text_value(r, "DataFilename", "/x.dvx");
      const std::string text = r.save_failure_text();
      const std::string head =
          "Die Einstellungen konnten nicht gespeichert werden:\n" + path().toStdString() + "\n";
      // The reason follows on its own line.
      return !written && text.starts_with(head) && text.size() > head.size() &&
             text.find(c.reason) != std::string::npos;
    };
    // Permissions do not hold root back, so under root the attempt runs in a child that gives up
    // its rights.
    if (c.needs_other_user && ::geteuid() == 0) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // The group goes first, since after setuid the process may no longer change it. Exit code
        // 2 tells a failed change of user from 1, a failed check.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(attempt() ? 0 : 1);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      EXPECT_EQ(WEXITSTATUS(status), 0);
    } else {
      EXPECT_TRUE(attempt());
    }
    ::chmod(QFile::encodeName(dir.path() + "/dorvalen").constData(), 0755);
  }
}

TEST_F(SettingsFileStore, AnUnwritableFileReportsFailure) {
  // With a plain file of that name in the way the folder cannot be made, whoever runs the test.
  QFile blocker(dir.path() + "/dorvalen");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
  blocker.close();
  SettingsFileRegistry r(path());
  EXPECT_FALSE(r.registry_create_key(kProgramKey, kProgramKeyClass));
}

TEST_F(SettingsFileStore, TheFileLivesInTheUsersConfigFolder) {
  // Kept so that later tests in this process find the environment as it was; a null array stands
  // for a variable that was not set.
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
  EXPECT_EQ(settings_file_path(), dir.path() + "/dorvalen/dorvalen.conf");
  // Without the variable the path falls back to .config in the home directory.
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(settings_file_path(), QDir::homePath() + "/.config/dorvalen/dorvalen.conf");
  if (!saved.isNull()) qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(SettingsFileStore, OptionsWrittenAtOneStartAreReadAtTheNext) {
  // Reports no entry and accepts every write, so that write_options runs without touching the real
  // autostart.
  class NoAutostart : public AutostartEntry {
    std::optional<std::string> read_command() override { return std::nullopt; }
    bool write_command(const AutostartCommand&) override { return true; }
    bool remove_entry() override { return false; }
    bool notify_timer_enabled() override { return false; }
    bool set_notify_timer(bool) override { return true; }
  } autostart;
  test::RecordingPrompts prompts;
  // A fixed time makes the stored start date predictable: 15 March 2024 is expected back as
  // "15.03.2024".
  FixedClock clock(make_datetime(make_date(2024, 3, 15), 8, 0));
  Settings first;
  {
    SettingsFileRegistry r(path());
    Engine engine(first, prompts);
    read_registry(r, engine, clock, {}, "/data");
    // Copied after the reading and before the changes; a later copy would equal the present
    // settings and show no difference to store.
    const Settings opened_with = first;
    first.location = "Bremen";
    first.longitude_degree = 8;
    first.Groups = false;
    first.PlaySound = true;
    first.Intervall = 15;
    first.NN = "12";
    EXPECT_TRUE(write_options(r, autostart, opened_with, first, {}, "/usr/bin"));
  }
  // New settings, a new instance and a new engine: whatever matches below has passed through the
  // file.
  Settings second;
  SettingsFileRegistry r(path());
  Engine engine(second, prompts);
  read_registry(r, engine, clock, {}, "/data");
  EXPECT_EQ(engine.last_start_date, "15.03.2024");
  EXPECT_EQ(second.location, "Bremen");
  EXPECT_EQ(second.longitude_degree, 8);
  // Not among the changed options, so this is the value that read_registry provides, as is the
  // data file below "/data".
  EXPECT_EQ(second.latitude_degree, 48);
  EXPECT_FALSE(second.Groups);
  EXPECT_TRUE(second.PlaySound);
  EXPECT_EQ(second.Intervall, 15);
  EXPECT_EQ(second.NN, "12");
  EXPECT_EQ(second.DataFilename, "/data/beispiel.dvx");
  EXPECT_TRUE(prompts.messages.empty());
  // The kinds in the file: a bool becomes the number 1, and NN remains a text in spite of its
  // digits.
  EXPECT_EQ(read(r, "PlaySound"), RegistryValue{int32_t{1}});
  EXPECT_EQ(read(r, "NN"), RegistryValue{std::string("12")});
}

} // namespace
} // namespace dv
