/*
 * Keeps a password in the secret service or in a three-line file, bound to an address and a user.
 * Saving asks place() first and falls back to the file when the service is absent or refuses.
 * Loading looks in the same order, and load() and stored_place() use the same two lookups, so they
 * agree on which copy counts. Whether the service is there is asked anew on each call.
 */
#include "platform/password_store.hpp"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "core/records/record_file_writer.hpp"
#include "platform/settings_file_registry.hpp"

// GLib names a struct member `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace dv {
namespace {

const char* const kSecretService = "org.freedesktop.secrets";

const SecretSchema* calendar_schema() {
  // Static, since callers get a pointer to it; the entry with the null name ends the attribute
  // list. Store and lookup must give the same attributes, or a saved password is not found again.
  static const SecretSchema schema = {"org.dorvalen.CalendarPassword",
                                      SECRET_SCHEMA_NONE,
                                      {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {"url", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
  return &schema;
}

} // namespace

QString password_file_path() {
  return QFileInfo(settings_file_path()).absolutePath() + QStringLiteral("/calendar-password");
}

QString contacts_password_file_path() {
  return QFileInfo(settings_file_path()).absolutePath() + QStringLiteral("/contacts-password");
}

PasswordStore::PasswordStore(const QString& file_path) : file_path_(file_path) {}

PasswordPlace PasswordStore::place() const {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return PasswordPlace::File;
  QDBusConnectionInterface* names = bus.interface();
  // A service that is not running but can be activated counts too, as the bus starts it on the
  // first call.
  const bool there = names->isServiceRegistered(kSecretService).value() ||
                     names->activatableServiceNames().value().contains(kSecretService);
  return there ? PasswordPlace::SecretService : PasswordPlace::File;
}

std::optional<PasswordPlace> PasswordStore::save(const std::string& password, const std::string& url,
                                                 const std::string& user) {
  if (place() == PasswordPlace::SecretService) {
    GError* error = nullptr;
    const bool stored = secret_password_store_sync(
        calendar_schema(), SECRET_COLLECTION_DEFAULT, "Dorvalen: Kalender", password.c_str(), nullptr, &error,
        "purpose", "calendar", "url", url.c_str(), "user", user.c_str(), nullptr);
    if (error) g_error_free(error);
    if (stored) {
      // The file copy goes only once the service has taken the password; when it refuses, the code
      // falls through to the file.
      QFile::remove(file_path_);
      return PasswordPlace::SecretService;
    }
  }
  if (save_to_file(password, url, user)) return PasswordPlace::File;
  return std::nullopt;
}

// The file holds the address, the user and the password, a line each.
bool PasswordStore::save_to_file(const std::string& password, const std::string& url,
                                 const std::string& user) const {
  const QString folder = QFileInfo(file_path_).absolutePath();
  if (!QDir().mkpath(folder)) return false;
  // The file is for the user alone, so the password is never readable by others (a replaced file
  // takes the mode of the old one); the rename then replaces the old one whole.
  const std::string path = file_path_.toStdString();
  struct stat st;
  // With mode 0644 the mask 0077 leaves 0044, so the file is narrowed to 0600 before the new
  // password is written; if that fails, nothing is written. lstat looks at the path itself, not at
  // what a link points to.
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0077) != 0 &&
      ::chmod(path.c_str(), 0600) != 0)
    return false;
  return write_whole_file(path, url + "\n" + user + "\n" + password + "\n", Links::Refuse, 0600).ok;
}

std::optional<std::string> PasswordStore::load_from_secret_store(const std::string& url,
                                                                 const std::string& user) const {
  if (place() != PasswordPlace::SecretService) return std::nullopt;
  GError* error = nullptr;
  gchar* found = secret_password_lookup_sync(calendar_schema(), nullptr, &error, "purpose", "calendar", "url",
                                             url.c_str(), "user", user.c_str(), nullptr);
  if (error) g_error_free(error);
  // Null means no match as well as a failed lookup; both send the caller on to the file.
  if (!found) return std::nullopt;
  std::string password(found);
  secret_password_free(found);
  return password;
}

std::optional<std::string> PasswordStore::load_from_file(const std::string& url,
                                                         const std::string& user) const {
  QFile file(file_path_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const auto line = [&file] {
    QByteArray l = file.readLine();
    if (l.endsWith('\n')) l.chop(1);
    return l.toStdString();
  };
  const std::string stored_url = line();
  const std::string stored_user = line();
  // Another address or user counts as nothing stored. So does a file ending after the second line,
  // while an empty third line is a stored empty password.
  if (stored_url != url || stored_user != user || file.atEnd()) return std::nullopt;
  return line();
}

std::string PasswordStore::load(const std::string& url, const std::string& user) const {
  if (auto password = load_from_secret_store(url, user)) return *password;
  // An empty result can mean a stored empty password or none; stored_place() tells them apart.
  return load_from_file(url, user).value_or("");
}

std::optional<PasswordPlace> PasswordStore::stored_place(const std::string& url,
                                                         const std::string& user) const {
  if (load_from_secret_store(url, user)) return PasswordPlace::SecretService;
  if (load_from_file(url, user)) return PasswordPlace::File;
  return std::nullopt;
}

} // namespace dv
