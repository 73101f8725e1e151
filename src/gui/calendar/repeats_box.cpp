#include "gui/calendar/repeats_box.hpp"

#include <QCheckBox>

namespace dv {

QCheckBox* repeats_box(Settings& settings, std::function<void()> changed) {
  auto* box = new QCheckBox("Wiederholungen anzeigen");
  box->setObjectName("CheckRepeats");
  box->setToolTip("Jeden Tag zeigen, auf den ein Datensatz fällt, nicht nur seinen Jahrestag");
  box->setChecked(settings.CalendarRepeats);
  QObject::connect(box, &QCheckBox::toggled, box, [&settings, changed = std::move(changed)](bool on) {
    settings.CalendarRepeats = on;
    changed();
  });
  return box;
}

} // namespace dv
