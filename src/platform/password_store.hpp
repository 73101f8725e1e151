#pragma once
// The calendar password, kept for one calendar address and user: in the desktop's secret store
// (the Secret Service, through libsecret) when one runs, else in a file of the program's config
// folder that only the user may read. It is never logged.
#include <QString>
#include <optional>
#include <string>

namespace dv {

enum class PasswordPlace { SecretService, File };

// $XDG_CONFIG_HOME/dorvalen/calendar-password, beside the settings.
QString password_file_path();
// $XDG_CONFIG_HOME/dorvalen/contacts-password: the address book's, so that it leaves the
// calendar's where there is no secret store.
QString contacts_password_file_path();

class PasswordStore {
public:
  explicit PasswordStore(const QString& file_path = password_file_path());

  // Where `save` tries first: the secret store when one answers on the session bus.
  PasswordPlace place() const;
  // Where it was stored; nothing when it could not be. Stored in the secret store, the file goes
  // away.
  std::optional<PasswordPlace> save(const std::string& password, const std::string& url,
                                    const std::string& user);
  // The password stored for this address and user, from the secret store, else from the file;
  // empty when none is stored.
  std::string load(const std::string& url, const std::string& user) const;
  // Where the password of this address and user lies; nothing when none is stored.
  std::optional<PasswordPlace> stored_place(const std::string& url, const std::string& user) const;
  const QString& file_path() const { return file_path_; }

private:
  bool save_to_file(const std::string& password, const std::string& url, const std::string& user) const;
  std::optional<std::string> load_from_secret_store(const std::string& url, const std::string& user) const;
  std::optional<std::string> load_from_file(const std::string& url, const std::string& user) const;

  QString file_path_;
};

} // namespace dv
