#include "platform/settings_file_registry.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace dv {

QString settings_file_path() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(base + QStringLiteral("/dorvalen/dorvalen.conf"));
}

SettingsFileRegistry::SettingsFileRegistry(const QString& file_path) : path_(file_path) {}

std::optional<SettingsText> SettingsFileRegistry::load() {
  const QFileInfo info(path_);
  if (!info.exists() && !info.isSymLink()) return SettingsText();
  QFile file(path_);
  if (!info.isFile()) {
    failure_ = info.isDir() ? QStringLiteral("ist ein Ordner") : QStringLiteral("ist keine Datei");
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    failure_ = file.errorString();
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    failure_ = file.errorString();
    return std::nullopt;
  }
  return SettingsText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool SettingsFileRegistry::save(const SettingsText& text) {
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) {
    failure_ = QStringLiteral("der Ordner %1 kann nicht angelegt werden").arg(folder);
    return false;
  }
  // Written beside it and renamed over it: a crash leaves the old file or the new one.
  QSaveFile file(path_);
  const std::string bytes = text.bytes();
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    failure_ = file.errorString();
    return false;
  }
  failure_.clear();
  return true;
}

std::string SettingsFileRegistry::save_failure_text() const {
  return ("Die Einstellungen konnten nicht gespeichert werden:\n" + path_ + "\n" + failure_).toStdString();
}

bool SettingsFileRegistry::registry_read_value(const std::string& subkey, const std::string& name,
                                               RegistryValue& value) {
  if (!is_storable_name(name)) return false;
  const std::optional<SettingsText> text = load();
  if (!text) return false;
  const std::optional<RegistryValue> stored = text->value(subkey, name);
  if (!stored) return false;
  value = *stored;
  return true;
}

bool SettingsFileRegistry::registry_create_key(const std::string& subkey, const std::string& class_text) {
  std::optional<SettingsText> text = load();
  return text && text->create_key(subkey, class_text) && save(*text);
}

bool SettingsFileRegistry::registry_write_value(const std::string& subkey, const std::string& name,
                                                const RegistryValue& value) {
  if (!is_storable_name(name)) {
    failure_ = QStringLiteral("der Name %1 kann nicht gespeichert werden").arg(QString::fromStdString(name));
    return false;
  }
  std::optional<SettingsText> text = load();
  if (!text) return false;
  if (!text->has_key(subkey)) {
    failure_ = QStringLiteral("der Schlüssel %1 fehlt").arg(QString::fromStdString(subkey));
    return false;
  }
  const std::string before = text->bytes();
  text->set(subkey, name, value);
  // A value stored as it stands already costs no rewrite.
  return text->bytes() == before || save(*text);
}

bool SettingsFileRegistry::registry_delete_value(const std::string& subkey, const std::string& name) {
  if (!is_storable_name(name)) return false;
  std::optional<SettingsText> text = load();
  return text && text->remove(subkey, name) && save(*text);
}

} // namespace dv
