/*
 * Checks that QSettingsRegistry keeps registry keys and values in an INI-style text file with
 * their kind, number or text, intact. Every test works below a temporary directory of its own;
 * persistence is shown by letting one instance go out of scope and opening another on the same
 * path. A key has to be created before values can be stored under it. The last test sends whole
 * Settings through write_options and read_registry on top of the store.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/engine/read_registry.hpp"
#include "core/settings/write_options.hpp"
#include "platform/qsettings_registry.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

// The folder "dorvalen" does not exist at first: the store makes it itself, while a test that
// calls write_file has to make it beforehand.
struct QSettingsStore : ::testing::Test {
  QString path() const { return dir.path() + "/dorvalen/dorvalen.conf"; }
  QString file_text() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  // A failed ASSERT leaves just this helper, not the test that called it.
  void write_file(const QByteArray& content) const {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  static RegistryValue read(Registry& r, const std::string& name) {
    // The start value -999 is expected by no test, so a read that fails also shows up in the
    // comparison that follows.
    RegistryValue v = int32_t{-999};
    EXPECT_TRUE(r.registry_read_value(kProgramKey, name, v)) << name;
    return v;
  }
  QTemporaryDir dir;
};

TEST_F(QSettingsStore, NumbersAndTextsKeepTheirKindAcrossInstances) {
  {
    // The block ends the life of this instance, so that the values below are read by one that did
    // not write them.
    QSettingsRegistry r(path());
    EXPECT_FALSE(r.registry_write_value(kProgramKey, "Intervall", int32_t{60})); // no key yet
    EXPECT_TRUE(r.registry_create_key(kProgramKey, kProgramKeyClass));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "Intervall", int32_t{60}));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "Standby", int32_t{-1}));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "DaysBefore", std::string("21")));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "SelectedText", std::string(" 2")));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "Diff to GMT", std::string("1")));
    // Umlauts, quotes, a backslash and a line break all have to survive in a format that gives
    // each value one line.
    EXPECT_TRUE(
        r.registry_write_value(kProgramKey, "location", std::string("Großenhain \"Süd\" C:\\x\nzwei")));
    EXPECT_TRUE(r.registry_write_value(kProgramKey, "FontName", std::string("")));
  }
  QSettingsRegistry r(path());
  // False because the key is already there, which shows that it was stored along with its values.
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
  // The quotes carry the kind: the number 60 stands bare, the text "21" is quoted and so does not
  // come back as a number.
  EXPECT_TRUE(text.contains("\nIntervall=60\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\nDaysBefore=\"21\"\n")) << text.toStdString();
}

TEST_F(QSettingsStore, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
  {
    QSettingsRegistry r(path());
    r.registry_create_key(kProgramKey, kProgramKeyClass);
    r.registry_write_value(kProgramKey, "Intervall", int32_t{60});
    // The case is ignored in the key as well as in the name.
    EXPECT_TRUE(r.registry_write_value("SOFTWARE\\vivozederuzi", "INTERVALL", int32_t{30}));
    EXPECT_EQ(read(r, "intervall"), RegistryValue{int32_t{30}});
  }
  // The count covers both spellings; 1 means that the second write changed the entry and added
  // none.
  EXPECT_EQ(file_text().count("ntervall", Qt::CaseInsensitive), 1);
  EXPECT_TRUE(file_text().contains("Intervall=30"));

  QSettingsRegistry r(path());
  // The 7 is still there after the failed read below: the output is touched on success only.
  RegistryValue v = int32_t{7};
  EXPECT_TRUE(r.registry_delete_value(kProgramKey, "INTERVALL"));
  EXPECT_FALSE(r.registry_delete_value(kProgramKey, "Intervall"));
  EXPECT_FALSE(r.registry_read_value(kProgramKey, "Intervall", v));
  EXPECT_EQ(v, RegistryValue{int32_t{7}});
  EXPECT_FALSE(r.registry_create_key(kProgramKey, kProgramKeyClass)); // the key outlives its values
}

TEST_F(QSettingsStore, NamesTheFileCannotHoldAreRefused) {
  QSettingsRegistry r(path());
  r.registry_create_key(kProgramKey, kProgramKeyClass);
  RegistryValue v;
  // Reading refuses the same names as writing, so none of them can reach another entry by way of
  // the file's syntax.
  for (const char* name : {"a/b", "a\\b", "a=b", "@class", " Left", ""}) {
    EXPECT_FALSE(r.registry_write_value(kProgramKey, name, int32_t{1})) << name;
    EXPECT_FALSE(r.registry_read_value(kProgramKey, name, v)) << name;
  }
}

TEST_F(QSettingsStore, AHandEditedFileIsReadTolerantly) {
  QDir().mkpath(dir.path() + "/dorvalen");
  // Spaces around the equals sign, Windows line ends and a line without an equals sign must not
  // disturb the entries beside them.
  write_file("; edited by hand\r\n"
             "[Software\\Vivozederuzi]\r\n"
             "Intervall = 45\r\n"
             "Date=15.03.2024\r\n"
             "Groups=\"false\"\r\n"
             "Width=99999999999\r\n"
             "no value here\r\n");
  QSettingsRegistry r(path());
  EXPECT_EQ(read(r, "Intervall"), RegistryValue{int32_t{45}});
  EXPECT_EQ(read(r, "Date"), RegistryValue{std::string("15.03.2024")});
  EXPECT_EQ(read(r, "Groups"), RegistryValue{std::string("false")});
  // 99999999999 is above 2147483647, the largest int32_t, so the value stays a text and is not cut
  // down to a number.
  EXPECT_EQ(read(r, "Width"), RegistryValue{std::string("99999999999")});
  // The section header alone makes the key exist.
  EXPECT_FALSE(r.registry_create_key(kProgramKey, kProgramKeyClass));
  EXPECT_TRUE(r.registry_write_value(kProgramKey, "Standby", int32_t{1}));
}

TEST_F(QSettingsStore, AnUnwritableFileReportsFailure) {
  QFile blocker(dir.path() + "/dorvalen");
  // A plain file in place of the folder stops even root, whom missing permissions would not.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
  blocker.close();
  QSettingsRegistry r(path());
  EXPECT_FALSE(r.registry_create_key(kProgramKey, kProgramKeyClass));
}

TEST_F(QSettingsStore, TheFileLivesInTheUsersConfigFolder) {
  // A null array means that the variable was not set, which differs from set but empty; at the end
  // it is put back only if it was set.
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
  EXPECT_EQ(settings_file_path(), dir.path() + "/dorvalen/dorvalen.conf");
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(settings_file_path(), QDir::homePath() + "/.config/dorvalen/dorvalen.conf");
  if (!saved.isNull()) qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(QSettingsStore, OptionsWrittenAtOneStartAreReadAtTheNext) {
  // Stands in for the real autostart entry, so the test leaves the user's session alone.
  class NoAutostart : public AutostartEntry {
    std::optional<std::string> read_command() override { return std::nullopt; }
    bool write_command(const AutostartCommand&) override { return true; }
    bool remove_entry() override { return false; }
    bool notify_timer_enabled() override { return false; }
    bool set_notify_timer(bool) override { return true; }
  } autostart;
  test::RecordingPrompts prompts;
  FixedClock clock(make_datetime(make_date(2024, 3, 15), 8, 0));
  Settings first;
  {
    QSettingsRegistry r(path());
    Engine engine(first, prompts);
    // Reading comes before writing, as in a real start; it fills the settings that the test does
    // not set itself.
    read_registry(r, engine, clock, {}, "/data");
    first.location = "Bremen";
    first.longitude_degree = 8;
    first.Groups = false;
    first.PlaySound = true;
    first.Intervall = 15;
    first.NN = "12";
    write_options(r, autostart, first, {}, "/usr/bin");
  }
  Settings second;
  QSettingsRegistry r(path());
  Engine engine(second, prompts);
  read_registry(r, engine, clock, {}, "/data");
  EXPECT_EQ(engine.last_start_date, "15.03.2024");
  EXPECT_EQ(second.location, "Bremen");
  EXPECT_EQ(second.longitude_degree, 8);
  // The test never set the latitude or the data file: 48 is the value the reading supplies, and
  // the file name is built on the folder "/data".
  EXPECT_EQ(second.latitude_degree, 48);
  EXPECT_FALSE(second.Groups);
  EXPECT_TRUE(second.PlaySound);
  EXPECT_EQ(second.Intervall, 15);
  EXPECT_EQ(second.NN, "12");
  EXPECT_EQ(second.DataFilename, "/data/beispiel.dvx");
  EXPECT_TRUE(prompts.messages.empty());
  // A bool is stored as the number 1, while NN stays a text although it consists of digits.
  EXPECT_EQ(read(r, "PlaySound"), RegistryValue{int32_t{1}});
  EXPECT_EQ(read(r, "NN"), RegistryValue{std::string("12")});
}

} // namespace
} // namespace dv
