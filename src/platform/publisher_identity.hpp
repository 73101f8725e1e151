#pragma once
// The identity a data folder publishes under: created once, kept in the folder's file
// "kalender-kennung", so that the calendar events it writes stay its own when the folder is
// copied along and others publish into the same calendar.
#include <QString>
#include <optional>
#include <string>

namespace dv {

// The folder's identity, created when it has none (or an unreadable one); nothing when it cannot
// be stored. Two programs asking at once get the same.
std::optional<std::string> publisher_identity(const QString& data_folder);

} // namespace dv
