/*
 * Finds the user's data folder and the shipped defaults, and fills the first from the second. An
 * environment variable that is set but empty counts as unset. Seeding adds files that are absent
 * and leaves existing ones alone, so it can be repeated at every start.
 */
#include "platform/data_folder.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/base/path.hpp"

namespace dv {

namespace {
const char* const kShippedFiles[] = {"beispiel.dvx", "namenstage.dvx", "gruppen.dat",
                                     "orte.dat",     "geb_text.dat",   "term_text.dat",
                                     "texte.dat",    "neues.txt",      "standard.wav"};
}

QString data_folder_path() {
  const QString home = qEnvironmentVariable("DORVALEN_HOME");
  if (!home.isEmpty()) return QDir::cleanPath(home);
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
  return QDir::cleanPath(base + "/dorvalen");
}

QStringList seed_data_folder(const QString& folder, const QString& shipped_folder, Language language) {
  QStringList copied;
  QDir().mkpath(folder);
  for (const char* name : kShippedFiles) {
    const QString target = folder + "/" + name;
    const QString translated = shipped_folder + "/en/" + name;
    const QString source = language == Language::English && QFileInfo::exists(translated)
                               ? translated
                               : shipped_folder + "/" + name;
    // Keeps the user's own version, and passes over a default that is not shipped. A copy that
    // failed leaves no name in the result.
    if (QFileInfo::exists(target) || !QFileInfo::exists(source)) continue;
    if (QFile::copy(source, target)) {
      // QFile::copy carries over the source's permissions; a read-only installed file would
      // otherwise leave the user a copy that cannot be saved.
      QFile::setPermissions(target,
                            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
      copied << name;
    }
  }
  return copied;
}

QString shipped_resources_path() {
  const QString beside = QCoreApplication::applicationDirPath() + "/../share/dorvalen";
  // The example file serves as the marker of a resource folder; the last candidate is returned
  // without this test.
  if (QFileInfo::exists(beside + "/beispiel.dvx")) return QDir::cleanPath(beside);
  if (QFileInfo::exists(QStringLiteral(DORVALEN_INSTALLED_RESOURCE_DIR) + "/beispiel.dvx"))
    return QStringLiteral(DORVALEN_INSTALLED_RESOURCE_DIR);
  return QStringLiteral(DORVALEN_RESOURCE_DIR);
}

QString resolve_data_file(const QString& folder, const QString& name) {
  return QString::fromStdString(resolve_in_folder(folder.toStdString(), name.toStdString()));
}

} // namespace dv
