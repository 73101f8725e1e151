#pragma once
// The settings store of the desktop: one file in the user's config folder, in the form the core's
// SettingsText reads and edits. Every change is made on the file as it is at that moment and
// saved at once, so that values another program stored meanwhile stay, and so that a failure is
// known to the one who wrote.
#include <QString>
#include <functional>
#include <optional>

#include "core/settings/registry.hpp"
#include "core/settings/settings_text.hpp"

namespace dv {

// $XDG_CONFIG_HOME/dorvalen/dorvalen.conf, $XDG_CONFIG_HOME defaulting to ~/.config.
QString settings_file_path();

class SettingsFileRegistry : public Registry {
public:
  explicit SettingsFileRegistry(const QString& file_path = settings_file_path());

  bool registry_read_value(const std::string& subkey, const std::string& name, RegistryValue& value) override;
  bool registry_create_key(const std::string& subkey, const std::string& class_text) override;
  bool registry_write_value(const std::string& subkey, const std::string& name,
                            const RegistryValue& value) override;
  bool registry_delete_value(const std::string& subkey, const std::string& name) override;
  // "Die Einstellungen konnten nicht gespeichert werden:", the file on its own line, the reason.
  std::string save_failure_text() const override;

private:
  // The file's text; nothing when it is there but cannot be read, so that it is never replaced
  // by what little was known of it. A missing file reads as empty.
  std::optional<SettingsText> load();
  bool save(const SettingsText& text);
  // Reads the file, lets `change` edit its text and saves it when `change` says so, holding the
  // settings lock throughout, so that two programs storing at once both keep their value.
  // False when `change` refused or the text could not be read or saved.
  bool modify(const std::function<bool(SettingsText&)>& change);

  QString path_;
  QString failure_; // why the last write was not saved
};

} // namespace dv
