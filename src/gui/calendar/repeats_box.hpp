#pragma once
// The calendar views' check box "Wiederholungen anzeigen": the setting `CalendarRepeats`, changed
// at once and followed by `changed`.
#include <functional>

#include "core/settings/settings.hpp"

class QCheckBox;

namespace dv {

QCheckBox* repeats_box(Settings& settings, std::function<void()> changed);

} // namespace dv
