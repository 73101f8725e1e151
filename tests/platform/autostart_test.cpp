/*
 * Checks how the autostart command is stored in a desktop entry file and read back. The fixture
 * gives each test its own temporary folder; the main path is to write a command, compare the
 * file's text, then read the command again and see what read_autostart concludes from it. The last
 * test redirects XDG_CONFIG_HOME to check the default location of the entry.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/settings/write_options.hpp"
#include "platform/autostart.hpp"

namespace dv {
namespace {

struct XdgAutostartEntry : ::testing::Test {
  QString folder() const { return dir.path() + "/autostart"; }
  QString path() const { return folder() + "/dorvalen.desktop"; }
  QString file_text() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  QTemporaryDir dir;
};

TEST_F(XdgAutostartEntry, WrittenCommandReadsBackWithItsSwitches) {
  XdgAutostart entry(path());
  EXPECT_FALSE(entry.read_command());
  EXPECT_FALSE(read_autostart(entry).autostart);

  // The autostart folder does not exist yet, so write_command has to create it.
  ASSERT_TRUE(entry.write_command(autostart_command("/opt/dorvalen/bin", true)));
  EXPECT_EQ(entry.read_command(), "/opt/dorvalen/bin/dorvalen /once /no_logo");
  const QString text = file_text();
  EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
  EXPECT_TRUE(text.contains("\nType=Application\n"));
  EXPECT_TRUE(text.contains("\nExec=/opt/dorvalen/bin/dorvalen /once /no_logo\n"));
  AutostartChoice choice = read_autostart(entry);
  EXPECT_TRUE(choice.autostart && choice.start_once);
  EXPECT_FALSE(choice.light_edition);

  // An entry naming the light edition, as another installation may have left it.
  ASSERT_TRUE(entry.write_command({"/opt/dorvalen/bin/dorlight", "/no_logo"}));
  // read_autostart judges by the stored command: dorlight as the program gives light_edition, and
  // the missing /once leaves start_once false.
  choice = read_autostart(entry);
  EXPECT_TRUE(choice.autostart && choice.light_edition);
  EXPECT_FALSE(choice.start_once);
}

TEST_F(XdgAutostartEntry, AProgramPathIsQuotedForTheDesktop) {
  struct Case {
    const char* program;
    const char* exec_line;
    const char* command;
  };
  // Two layers of escaping: a space or $ puts the path in quotes and $ gets a backslash, while %
  // is doubled without needing quotes. The file then doubles that backslash, so x$y is stored as
  // x\\$y; read_command undoes only this last step and returns x\$y, with the quotes and %% left
  // in place.
  const Case cases[] = {
      {"/home/a b/dorvalen", "Exec=\"/home/a b/dorvalen\" /no_logo", "\"/home/a b/dorvalen\" /no_logo"},
      {"/tmp/x$y%z/dorvalen", "Exec=\"/tmp/x\\\\$y%%z/dorvalen\" /no_logo",
       "\"/tmp/x\\$y%%z/dorvalen\" /no_logo"},
      {"/tmp/50%/dorvalen", "Exec=/tmp/50%%/dorvalen /no_logo", "/tmp/50%%/dorvalen /no_logo"},
  };
  XdgAutostart entry(path());
  for (const auto& c : cases) {
    ASSERT_TRUE(entry.write_command({c.program, "/no_logo"}));
    EXPECT_TRUE(file_text().contains(QString(c.exec_line) + "\n")) << file_text().toStdString();
    EXPECT_EQ(entry.read_command(), c.command);
  }
}

TEST_F(XdgAutostartEntry, RemovingTakesOnlyOurEntry) {
  XdgAutostart entry(path());
  ASSERT_TRUE(entry.write_command(autostart_command("/usr/bin", true)));
  QFile other(folder() + "/other.desktop");
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();

  EXPECT_TRUE(entry.remove_entry());
  EXPECT_FALSE(QFile::exists(path()));
  EXPECT_TRUE(QFile::exists(folder() + "/other.desktop"));
  EXPECT_FALSE(entry.read_command());
  EXPECT_FALSE(entry.remove_entry());
}

TEST_F(XdgAutostartEntry, AnEntryTheDesktopHidesCountsAsNone) {
  QDir().mkpath(folder());
  QFile f(path());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Desktop Entry]\nType=Application\nExec=/usr/bin/dorvalen /once /no_logo\nHidden=true\n");
  f.close();
  EXPECT_FALSE(XdgAutostart(path()).read_command());
}

TEST_F(XdgAutostartEntry, TheEntryLivesInTheUsersAutostartFolder) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
  EXPECT_EQ(autostart_file_path(), path());
  // A null value means the variable was unset, which differs from set but empty, so the two cases
  // are restored differently.
  if (saved.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", saved);
}

} // namespace
} // namespace dv
