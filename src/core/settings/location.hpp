#pragma once
// The place of the settings, as the astronomy computes with it.
#include "core/astro/places.hpp"
#include "core/astro/sun.hpp"
#include "core/base/date.hpp"
#include "core/settings/settings.hpp"

namespace dv {

// The location of the settings, as entry 0 of the places table.
Place location_place(const Settings& settings);

// The times of `date` on the local clock at the place and time zone of the settings. Leaves `times`
// as it was when a coordinate is out of range or the computation fails; false then.
bool local_sun_times(const Settings& settings, bool daylight_flag, Date date, SunTimes& times);

} // namespace dv
