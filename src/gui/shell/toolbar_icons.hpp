#pragma once
// Pictures of the main window's toolbar: the desktop's icon theme where it has one, else drawn here.
#include <QIcon>
#include <QString>

namespace dv {

// The icon of a toolbar key ("open", "export", "print", "geb-imp", ...).
QIcon toolbar_icon(const QString& key);
// The drawn picture of a key, used when the icon theme has none.
QIcon drawn_toolbar_icon(const QString& key);

} // namespace dv
