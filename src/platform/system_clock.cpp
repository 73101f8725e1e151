/*
 * Turns local time into a serial day number with the time as its fraction: noon on 1 January 1900
 * is 2.5.
 */
#include "platform/system_clock.hpp"

#include <QDateTime>

namespace dv {

namespace {
const qint64 kJulianDayOfSerialZero = QDate(1899, 12, 30).toJulianDay();
}

DateTime SystemClock::now() const {
  const QDateTime t = QDateTime::currentDateTime();
  const double day = static_cast<double>(t.date().toJulianDay() - kJulianDayOfSerialZero);
  // Milliseconds divided by those of a 24-hour day.
  return DateTime{day + t.time().msecsSinceStartOfDay() / 86400000.0};
}

bool SystemClock::daylight_saving() const { return QDateTime::currentDateTime().isDaylightTime(); }

} // namespace dv
