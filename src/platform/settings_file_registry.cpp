/*
 * Reads and edits the settings file whole, without keeping its contents in memory between calls.
 * The three changing methods pass their edit to modify(), which makes the folder, takes the lock,
 * loads, edits and saves in that order; reading goes straight to load(). Failures leave their
 * reason in failure_, which save_failure_text() puts into words; ask for it right after a failed
 * write, as a later call can overwrite it.
 */
#include "platform/settings_file_registry.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

namespace dv {

QString settings_file_path() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(base + QStringLiteral("/dorvalen/dorvalen.conf"));
}

SettingsFileRegistry::SettingsFileRegistry(const QString& file_path) : path_(file_path) {}

std::optional<SettingsText> SettingsFileRegistry::load() {
  const QFileInfo info(path_);
  // exists() is false for a dangling link too, but that is not a missing file: it goes on to the
  // isFile() check and fails there, instead of reading as empty.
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
  // readAll() reports an error only through error(); without this check a half-read file would
  // pass for the whole one, and the next save would drop the rest.
  if (file.error() != QFileDevice::NoError) {
    failure_ = file.errorString();
    return std::nullopt;
  }
  return SettingsText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool SettingsFileRegistry::save(const SettingsText& text) {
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

namespace {

// The lock of the settings file: ".NAME.lock" beside it, held by one writer at a time; a writer
// waits at most two seconds, which nobody takes for a read, a change and a save of a small file.
class SettingsLock {
public:
  explicit SettingsLock(const QString& path) {
    const QFileInfo info(path);
    // A file of its own, because save() puts a new file in place of the settings file, and a lock
    // on the old one would no longer keep others out. For dorvalen.conf it is .dorvalen.conf.lock.
    const QByteArray name = QFile::encodeName(info.absolutePath() + "/." + info.fileName() + ".lock");
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
      failure_ = QString::fromLocal8Bit(std::strerror(errno));
      return;
    }
    // Tries at about 0, 10 and so on to 2000 ms, at most 201 times; LOCK_NB makes each try return
    // at once, so the wait has an end.
    for (int waited = 0; !held_ && waited <= 2000; waited += 10) {
      held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
      if (!held_) QThread::msleep(10);
    }
    if (!held_)
      failure_ = QStringLiteral("die Einstellungen werden gerade von einem anderen Programm gespeichert");
  }
  ~SettingsLock() {
    // Closing the descriptor releases the lock; the lock file itself stays for the next writer.
    if (fd_ >= 0) ::close(fd_);
  }
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;
  bool held() const { return held_; }
  // Why it is not held.
  const QString& failure() const { return failure_; }

private:
  int fd_ = -1;
  bool held_ = false;
  QString failure_;
};

} // namespace

bool SettingsFileRegistry::modify(const std::function<bool(SettingsText&)>& change) {
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) {
    failure_ = QStringLiteral("der Ordner %1 kann nicht angelegt werden").arg(folder);
    return false;
  }
  const SettingsLock lock(path_);
  if (!lock.held()) {
    failure_ = lock.failure();
    return false;
  }
  // Loaded only under the lock, so the edit starts from what the last writer saved.
  std::optional<SettingsText> text = load();
  if (!text) return false;
  const std::string before = text->bytes();
  if (!change(*text)) return false;
  // A value stored as it stands already costs no rewrite.
  return text->bytes() == before || save(*text);
}

std::string SettingsFileRegistry::save_failure_text() const {
  return ("Die Einstellungen konnten nicht gespeichert werden:\n" + path_ + "\n" + failure_).toStdString();
}

bool SettingsFileRegistry::registry_read_value(const std::string& subkey, const std::string& name,
                                               RegistryValue& value) {
  if (!is_storable_name(name)) return false;
  // Reading takes no lock: the rename in save() shows a reader either the old file or the new one,
  // whole.
  const std::optional<SettingsText> text = load();
  if (!text) return false;
  const std::optional<RegistryValue> stored = text->value(subkey, name);
  if (!stored) return false;
  value = *stored;
  return true;
}

bool SettingsFileRegistry::registry_create_key(const std::string& subkey, const std::string& class_text) {
  return modify([&](SettingsText& text) { return text.create_key(subkey, class_text); });
}

bool SettingsFileRegistry::registry_write_value(const std::string& subkey, const std::string& name,
                                                const RegistryValue& value) {
  if (!is_storable_name(name)) {
    failure_ = QStringLiteral("der Name %1 kann nicht gespeichert werden").arg(QString::fromStdString(name));
    return false;
  }
  return modify([&](SettingsText& text) {
    // Checked inside the edit, so the lock covers both the check and the save; a value needs its
    // key created first.
    if (!text.has_key(subkey)) {
      failure_ = QStringLiteral("der Schlüssel %1 fehlt").arg(QString::fromStdString(subkey));
      return false;
    }
    text.set(subkey, name, value);
    return true;
  });
}

bool SettingsFileRegistry::registry_delete_value(const std::string& subkey, const std::string& name) {
  return is_storable_name(name) && modify([&](SettingsText& text) { return text.remove(subkey, name); });
}

} // namespace dv
