#pragma once
// The data folder: $DORVALEN_HOME, else $XDG_DATA_HOME/dorvalen (~/.local/share/dorvalen).
#include <QString>
#include <QStringList>

#include "core/base/language.hpp"

namespace dv {

QString data_folder_path();
// Creates the folder if needed and copies in every shipped default file the user does not have yet,
// in `language` where the shipped folder has a translation of it (in its subfolder "en" for English).
// Returns the names of the files it copied.
QStringList seed_data_folder(const QString& folder, const QString& shipped_folder, Language language);
// Where the shipped default files are: the installed share folder, else the source tree's resources.
QString shipped_resources_path();
// A relative file name resolved against the data folder; absolute names stay as they are.
QString resolve_data_file(const QString& folder, const QString& name);

} // namespace dv
