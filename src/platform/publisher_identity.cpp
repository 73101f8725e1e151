/*
 * Reads a folder's identity from its file, or makes a random one and stores it there. The text
 * goes in full to a temporary file first and is then linked into place; the result is read back
 * from the final file, so callers racing each other return what was stored, not what each made up.
 */
#include "platform/publisher_identity.hpp"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "core/ics/event_uid.hpp"

namespace dv {
namespace {

std::optional<std::string> stored_identity(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const std::string text = file.readLine(100).trimmed().toStdString();
  if (!valid_publisher_identity(text)) return std::nullopt;
  return text;
}

std::string new_identity() {
  char text[33];
  QRandomGenerator* random = QRandomGenerator::system();
  // Two 64-bit numbers, each padded to 16 hex digits, make 32 characters; the array's 33rd holds
  // the terminating null.
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(random->generate64()),
                static_cast<unsigned long long>(random->generate64()));
  return text;
}

} // namespace

std::optional<std::string> publisher_identity(const QString& data_folder) {
  const QString path = data_folder + QStringLiteral("/kalender-kennung");
  if (auto identity = stored_identity(path)) return identity;
  if (!QDir().mkpath(data_folder)) return std::nullopt;
  const std::string identity = new_identity() + "\n";
  // In the same folder, since neither link() nor rename() can cross file systems.
  std::string temp = (data_folder + QStringLiteral("/.kalender-kennung-XXXXXX")).toStdString();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return std::nullopt;
  // A short write or a failed flush counts as not written, so a partial identity never gets the
  // final name.
  const bool written =
      ::write(fd, identity.data(), identity.size()) == static_cast<ssize_t>(identity.size()) &&
      ::fsync(fd) == 0;
  ::close(fd);
  const std::string target = path.toStdString();
  if (written) {
    // link() takes the name only while nobody has it: a program that came first keeps its identity.
    // An unreadable file left from before gives way.
    if (::link(temp.c_str(), target.c_str()) != 0 && !stored_identity(path))
      ::rename(temp.c_str(), target.c_str());
  }
  ::unlink(temp.c_str());
  return stored_identity(path);
}

} // namespace dv
