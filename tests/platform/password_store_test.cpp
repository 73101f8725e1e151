// Run on a private session bus: with a real secret service (--gtest_filter=WithSecretService.*) and
// without one (NoSecretService.*), by tests/support/with_secret_service.sh.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/password_store.hpp"

namespace dv {
namespace {

const std::string kUrl = "https://dav.example.org/anna/cal/";

const char* const kPasswords[] = {"geheim", "mit Leerzeichen und Ümläuten", "\"; rm -rf ~; echo '$(id)`",
                                  "a"};

unsigned mode_of(const QString& path) {
  struct stat st {};
  if (::stat(path.toLocal8Bit().constData(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

QByteArray file_bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether any file below `folder` holds `text` as it is.
bool some_file_holds(const QString& folder, const QByteArray& text) {
  QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext())
    if (file_bytes(files.next()).contains(text)) return true;
  return false;
}

struct PasswordFolder : ::testing::Test {
  QString path() const { return dir.path() + "/config/dorvalen/calendar-password"; }
  QTemporaryDir dir;
};

using NoSecretService = PasswordFolder;
using WithSecretService = PasswordFolder;

TEST_F(NoSecretService, TheFileHoldsThePasswordForTheUserAlone) {
  PasswordStore store(path());
  EXPECT_EQ(store.place(), PasswordPlace::File);
  EXPECT_EQ(store.load(kUrl, "anna"), "");
  EXPECT_EQ(store.stored_place(kUrl, "anna"), std::nullopt);
  for (const char* password : kPasswords) {
    SCOPED_TRACE(password);
    ASSERT_EQ(store.save(password, kUrl, "anna"), PasswordPlace::File);
    EXPECT_EQ(mode_of(path()), 0600u);
    EXPECT_EQ(PasswordStore(path()).load(kUrl, "anna"), password);
    EXPECT_EQ(PasswordStore(path()).stored_place(kUrl, "anna"), PasswordPlace::File);
  }
  // Nothing left beside it but its lock, which gives others no access either.
  EXPECT_EQ(QDir(dir.path() + "/config/dorvalen").entryList(QDir::Files | QDir::Hidden),
            QStringList({".calendar-password.lock", "calendar-password"}));
  EXPECT_EQ(mode_of(dir.path() + "/config/dorvalen/.calendar-password.lock") & 0007, 0u);
}

TEST_F(NoSecretService, AFileOthersCouldReadIsReplacedByOneTheyCannot) {
  QDir().mkpath(dir.path() + "/config/dorvalen");
  QFile old(path());
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("alt\n");
  old.close();
  ::chmod(path().toLocal8Bit().constData(), 0644);
  const mode_t mask = ::umask(0);
  const bool saved = PasswordStore(path()).save("neu", kUrl, "anna").has_value();
  ::umask(mask);
  ASSERT_TRUE(saved);
  EXPECT_EQ(mode_of(path()), 0600u);
  EXPECT_EQ(PasswordStore(path()).load(kUrl, "anna"), "neu");
}

// A password is the one of its address and user: another calendar or user gets none.
void keyed_by_url_and_user(PasswordStore& store) {
  ASSERT_TRUE(store.save("geheim", kUrl, "anna"));
  struct Case {
    std::string url, user, password;
  };
  const Case cases[] = {{kUrl, "anna", "geheim"},
                        {"https://other.example.org/anna/cal/", "anna", ""},
                        {kUrl, "ben", ""},
                        {kUrl + "x", "anna", ""},
                        {kUrl, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url + " " + c.user);
    EXPECT_EQ(store.load(c.url, c.user), c.password);
    EXPECT_EQ(store.stored_place(c.url, c.user).has_value(), !c.password.empty());
  }
}

TEST_F(NoSecretService, ThePasswordIsKeptForItsUrlAndUser) {
  PasswordStore store(path());
  keyed_by_url_and_user(store);
}

TEST_F(WithSecretService, ThePasswordIsKeptForItsUrlAndUser) {
  PasswordStore store(path());
  keyed_by_url_and_user(store);
}

TEST_F(NoSecretService, TheDefaultFileLivesBesideTheSettings) {
  EXPECT_EQ(password_file_path(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/dorvalen/calendar-password");
}

TEST_F(WithSecretService, TheSecretStoreHoldsThePasswordAndNoFileDoes) {
  // A file from a time without the service goes once the store holds the password.
  QDir().mkpath(dir.path() + "/config/dorvalen");
  ASSERT_TRUE(QFile(path()).open(QIODevice::WriteOnly));
  PasswordStore store(path());
  ASSERT_EQ(store.place(), PasswordPlace::SecretService);
  for (const char* password : kPasswords) {
    SCOPED_TRACE(password);
    ASSERT_EQ(store.save(password, kUrl, "anna"), PasswordPlace::SecretService);
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(PasswordStore(path()).load(kUrl, "anna"), password);
    EXPECT_EQ(PasswordStore(path()).stored_place(kUrl, "anna"), PasswordPlace::SecretService);
  }
  // The keyring is encrypted: its files do not show the password.
  EXPECT_FALSE(some_file_holds(qEnvironmentVariable("HOME"), "mit Leerzeichen"));
}

} // namespace
} // namespace dv

int main(int argc, char** argv) {
  // The session bus wants an application.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
