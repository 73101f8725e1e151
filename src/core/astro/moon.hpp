#pragma once
// The moon's age, phase and picture for a local moment, from low-precision series for moon and sun.
#include <string>

#include "core/base/clock.hpp"
#include "core/base/language.hpp"

namespace dv {

struct MoonPhase {
  double age = 0; // days since the last new moon, 0 <= age < 29.53
  int phase = 1;  // 1 new moon .. 8 fourth quarter
};

// `difference` is local standard time minus universal time in hours; daylight saving moves the
// moment back one hour first.
MoonPhase moon_phase(DateTime local, double difference, bool daylight_saving);

// Phase 1..8 of an age in days.
int moon_phase_of_age(double age);

// The phase's name in the language of the offset (0 German, 1000 English).
std::string phase_name(int phase, Language language);

// The moon picture for an age, 1 (new moon) to 41.
int moon_picture_index(double age);

} // namespace dv
