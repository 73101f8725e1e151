#pragma once
// The clock of the running program: the system's local time.
#include "core/base/clock.hpp"

namespace dv {

class SystemClock : public Clock {
public:
  DateTime now() const override;
  DateTime utc_now() const override;
  bool daylight_saving() const override;
};

} // namespace dv
