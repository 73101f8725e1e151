/*
 * Turns the system time into day numbers counted from 30 December 1899, with the time of day as
 * the fraction.
 */
#include "platform/system_clock.hpp"

#include <QDateTime>

namespace dv {

namespace {
const qint64 kJulianDayOfSerialZero = QDate(1899, 12, 30).toJulianDay();

DateTime date_time_of(const QDateTime& t) {
  const double day = static_cast<double>(t.date().toJulianDay() - kJulianDayOfSerialZero);
  // 1 January 1900, 06:00 is 2 days plus 21600000 / 86400000, so 2.25.
  return DateTime{day + t.time().msecsSinceStartOfDay() / 86400000.0};
}

} // namespace

DateTime SystemClock::now() const { return date_time_of(QDateTime::currentDateTime()); }

DateTime SystemClock::utc_now() const { return date_time_of(QDateTime::currentDateTimeUtc()); }

bool SystemClock::daylight_saving() const { return QDateTime::currentDateTime().isDaylightTime(); }

} // namespace dv
