#pragma once
// The calendar password: in the desktop's secret store (the Secret Service, through libsecret) when
// one runs, else in a file of the program's config folder that only the user may read. It is never
// logged.
#include <QString>
#include <string>

namespace dv {

enum class PasswordPlace { SecretService, File };

// $XDG_CONFIG_HOME/dorvalen/calendar-password, beside the settings.
QString password_file_path();

class PasswordStore {
public:
  explicit PasswordStore(const QString& file_path = password_file_path());

  // Where `save` puts the password now: the secret store when one answers on the session bus.
  PasswordPlace place() const;
  // False when it could not be stored. Stored in the secret store, the file goes away.
  bool save(const std::string& password);
  // From the secret store, else from the file; empty when none is stored.
  std::string load() const;
  const QString& file_path() const { return file_path_; }

private:
  bool save_to_file(const std::string& password) const;

  QString file_path_;
};

} // namespace dv
