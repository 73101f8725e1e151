#pragma once
// The default OK button that accepts its dialog, in a row of its own.
#include <QDialog>
#include <QHBoxLayout>
#include <QString>

namespace dv {

// Right-aligned, or centred when `centred`.
QHBoxLayout* ok_button_row(QDialog* dialog, const QString& caption, const QString& object_name,
                           bool centred = false);

} // namespace dv
