/*
 * Builds a check box that writes its state straight into the settings and then tells its window to
 * redraw.
 */
#include "gui/calendar/repeats_box.hpp"

#include <QCheckBox>
#include <QCoreApplication>

namespace dv {

QCheckBox* repeats_box(Settings& settings, std::function<void()> changed) {
  auto* box = new QCheckBox(QCoreApplication::translate("dv::RepeatsBox", "Wiederholungen anzeigen"));
  box->setObjectName("CheckRepeats");
  box->setToolTip(QCoreApplication::translate(
      "dv::RepeatsBox", "Jeden Tag zeigen, auf den ein Datensatz fällt, nicht nur seinen Jahrestag"));
  // Set before the connection is made, so the opening state does not call `changed`, whose window
  // may still be under construction. The connection keeps a reference to `settings`, which must
  // outlive the box.
  box->setChecked(settings.CalendarRepeats);
  QObject::connect(box, &QCheckBox::toggled, box, [&settings, changed = std::move(changed)](bool on) {
    settings.CalendarRepeats = on;
    changed();
  });
  return box;
}

} // namespace dv
