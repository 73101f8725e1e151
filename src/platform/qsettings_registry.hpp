#pragma once
// The settings store of the desktop: one file in the user's config folder, read and written through
// QSettings. Each registry key is a section ("[Software\Vivozederuzi]"); texts are stored in quotes
// and numbers bare, so each value reads back as the kind it was written as.
#include <QSettings>
#include <QString>

#include "core/settings/registry.hpp"

namespace dv {

// $XDG_CONFIG_HOME/dorvalen/dorvalen.conf, $XDG_CONFIG_HOME defaulting to ~/.config.
QString settings_file_path();

class QSettingsRegistry : public Registry {
public:
  explicit QSettingsRegistry(const QString& file_path = settings_file_path());

  bool registry_read_value(const std::string& subkey, const std::string& name, RegistryValue& value) override;
  bool registry_create_key(const std::string& subkey, const std::string& class_text) override;
  bool registry_write_value(const std::string& subkey, const std::string& name,
                            const RegistryValue& value) override;
  bool registry_delete_value(const std::string& subkey, const std::string& name) override;

private:
  QString group_of(const std::string& subkey);
  bool key_exists(const QString& group);
  // The stored key of a value, matching the name without regard to case; empty when there is none.
  QString value_key(const QString& group, const std::string& name);
  // Creating a key reaches the disk at once; values follow when QSettings next syncs (from the
  // event loop, at the latest when the store is destroyed), as a flush per value costs a disk sync each.
  bool saved();
  bool in_order() const;

  QSettings settings_;
};

} // namespace dv
