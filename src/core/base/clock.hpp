#pragma once
// "Today" and "now" as the program sees them; tests set their own.
#include <cmath>

#include "core/base/date.hpp"

namespace dv {

// A moment as days since 30 December 1899 with the time of day as the fraction.
struct DateTime {
  double value = 0;
  Date date() const { return Date(static_cast<int32_t>(std::floor(value))); }
  double time_of_day() const { return value - std::floor(value); }
};

inline DateTime make_datetime(Date d, int hour, int minute, int second = 0) {
  return DateTime{d.serial() + (hour * 3600 + minute * 60 + second) / 86400.0};
}

class Clock {
public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
  // The same moment in UTC, for time stamps other programs read.
  virtual DateTime utc_now() const = 0;
  // Whether daylight saving time is in effect now in the local time zone.
  virtual bool daylight_saving() const = 0;
  Date today() const { return now().date(); }
};

class FixedClock : public Clock {
public:
  explicit FixedClock(DateTime t, bool dst = false) : now_(t), dst_(dst) {}
  DateTime now() const override { return now_; }
  // A fixed clock stands in one time zone, UTC.
  DateTime utc_now() const override { return now_; }
  bool daylight_saving() const override { return dst_; }
  void set(DateTime t) { now_ = t; }

private:
  DateTime now_;
  bool dst_;
};

} // namespace dv
